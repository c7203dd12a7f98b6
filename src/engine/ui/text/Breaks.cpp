/*
 * Finds where UTF-8 text may be wrapped and where its characters, as a reader sees them, begin and
 * end, using ICU's rules for the root locale. Each query points a shared iterator at its text
 * first, and positions are byte offsets throughout.
 */
#include "engine/ui/text/Breaks.h"

#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/utext.h>

namespace engine {
namespace {

using Iterator = std::unique_ptr<icu::BreakIterator>;
using Factory = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

/// Making an iterator is slow, so there is one of each kind.
template <Factory kMake>
icu::BreakIterator& IteratorOver(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  // Shared by all calls with the same `kMake`, so a caller must be done with the iterator before
  // the next such call, and only one thread may use it at a time.
  static const Iterator iterator(kMake(icu::Locale::getRoot(), status));
  if (!iterator) throw std::runtime_error("the Unicode break rules are missing");
  const icu::LocalUTextPointer view(
      utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
  // The iterator keeps its own shallow clone of the view, which may therefore close on return, but
  // the text itself must outlive its use.
  iterator->setText(view.getAlias(), status);
  return *iterator;
}

icu::BreakIterator& Characters(std::string_view text) {
  return IteratorOver<icu::BreakIterator::createCharacterInstance>(text);
}

}  // namespace

std::vector<bool> LineBreaks(std::string_view text) {
  // One more than the bytes, since the end of the text is a boundary too.
  std::vector<bool> breaks(text.size() + 1);
  icu::BreakIterator& lines = IteratorOver<icu::BreakIterator::createLineInstance>(text);
  for (int32_t at = lines.first(); at != icu::BreakIterator::DONE; at = lines.next()) {
    breaks[at] = true;
  }
  return breaks;
}

std::size_t CharacterBefore(std::string_view text, std::size_t position) {
  const int32_t at = Characters(text).preceding(static_cast<int32_t>(position));
  return at == icu::BreakIterator::DONE ? 0 : at;
}

std::size_t CharacterAfter(std::string_view text, std::size_t position) {
  const int32_t at = Characters(text).following(static_cast<int32_t>(position));
  return at == icu::BreakIterator::DONE ? text.size() : at;
}

// With an `e`, a two-byte accent and an `x`, position 1 goes on to 3 and back to 0. A position
// already at a start stays, but the end of the text gives the start of the last character.
std::size_t CharacterStart(std::string_view text, std::size_t position) {
  return CharacterBefore(text, CharacterAfter(text, position));
}

}  // namespace engine
