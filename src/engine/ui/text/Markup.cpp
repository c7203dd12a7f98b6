/*
 * Separates a tagged source into plain text and spans of boldness and scale. One pass walks the
 * bytes; at each "<" of a rich style it offers the tag to the record of open tags, then either
 * starts a new span at the current length of the plain text or keeps the bracket as ordinary text.
 */
#include "engine/ui/text/Markup.h"

#include <algorithm>
#include <optional>

#include "platform/Text.h"

namespace engine {
namespace {

constexpr std::size_t kLongestTag = 48;
constexpr float kSmallestScale = 0.25f;
constexpr float kLargestScale = 5;

/// "80%", "20", "+4" or "-4", as a multiple of `baseSize`.
std::optional<float> ParseScale(std::string_view value, float baseSize) {
  const bool percent = value.ends_with('%');
  const bool relative = value.starts_with('+') || value.starts_with('-');
  const auto number = platform::ParseFloat(value.substr(0, value.size() - (percent ? 1 : 0)));
  if (!number) return {};
  // With a baseSize of 20, "30" gives 30 / 20 = 1.5 and "-4" gives -0.2 + 1 = 0.8, while "80%"
  // gives 0.8 at any size.
  const float scale = *number / (percent ? 100 : std::max(baseSize, 1.0f)) + (relative ? 1 : 0);
  return std::clamp(scale, kSmallestScale, kLargestScale);
}

class OpenTags {
 public:
  /// False when the tag, given without its brackets, is not one of ours.
  bool Apply(std::string_view tag, float baseSize) {
    constexpr std::string_view kSize = "size=";
    if (platform::EqualsIgnoringCase(tag, "b")) {
      ++_boldDepth;
    } else if (platform::EqualsIgnoringCase(tag, "/b")) {
      _boldDepth = std::max(_boldDepth - 1, 0);
    } else if (platform::EqualsIgnoringCase(tag, "/size")) {
      if (_scales.size() > 1) _scales.pop_back();
    } else if (platform::EqualsIgnoringCase(tag.substr(0, kSize.size()), kSize)) {
      const std::optional<float> scale = ParseScale(tag.substr(kSize.size()), baseSize);
      if (!scale) return false;
      _scales.push_back(*scale);
    } else {
      return false;
    }
    return true;
  }

  MarkedText::Span SpanFrom(std::size_t start) const {
    return {start, _boldDepth > 0, _scales.back()};
  }

 private:
  int _boldDepth = 0;
  // The 1 at the bottom is never popped, so back() is valid. Sizes replace one another and do not
  // multiply: 50% inside 200% is 0.5.
  std::vector<float> _scales{1};
};

}  // namespace

MarkedText ParseMarkup(std::string_view source, const TextStyle& style) {
  const std::string valid = platform::ValidUtf8(source);
  MarkedText text{.spans = {{}}};
  OpenTags open;
  for (std::size_t i = 0; i < valid.size(); ++i) {
    if (valid[i] == '<' && style.rich) {
      const std::string_view ahead = std::string_view(valid).substr(i + 1, kLongestTag);
      const std::size_t length = ahead.find('>');
      if (length != std::string_view::npos && open.Apply(ahead.substr(0, length), style.size)) {
        text.spans.push_back(open.SpanFrom(text.plain.size()));
        // Lands on the ">", which the loop then steps over: for "<b>x", i goes from 0 to 2 and
        // then to 3.
        i += length + 1;
        continue;
      }
    }
    // Unsigned, because the bytes of longer characters can be negative as char and would be
    // dropped like control characters.
    const auto byte = static_cast<unsigned char>(valid[i]);
    if (byte == '\t') {
      text.plain += ' ';
    } else if (byte == '\n' || (byte >= ' ' && byte != 0x7f)) {
      text.plain += valid[i];
    }
  }
  return text;
}

}  // namespace engine
