/*
 * Resolves a node to what it means for one object and checks its kind and size on access. The
 * constructor follows "$name" and "each" until a node stands for itself, so the other methods
 * never see either form. Values for members and entries are made through `Below`, which passes on
 * the context: builder, object, copy and depth.
 */
#include "engine/assets/SceneValue.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/assets/SceneBuilder.h"

namespace engine {
namespace {

/// Counts definitions as well, which ends one that leads back to itself.
constexpr int kMaxDepth = 100;
/// Far beyond any scene, and far enough below the largest float for sums and products.
constexpr double kLargestNumber = 1e6;

}  // namespace

SceneValue::SceneValue(const SceneNode& node, const Context& context)
    : _node(&node), _context(context) {
  // `Meaning` looks at `_node`, so that is set first in each round. A "$a" defined as "$b", which
  // is defined as 5, takes three rounds and adds 3 to the depth, which all values below inherit.
  for (const SceneNode* meant = &node; meant; meant = Meaning()) {
    _node = meant;
    if (++_context.depth > kMaxDepth) Fail("is nested too deeply, or defined by itself");
    Builder().Spend(*this, 1);
  }
}

const SceneNode* SceneValue::Meaning() const {
  if (Is(Kind::Text) && _node->text.starts_with('$')) {
    const SceneNode* definition = Builder().Definition(std::string_view(_node->text).substr(1));
    if (!definition) Fail(fmt::format("\"{}\" is not defined", _node->text));
    return definition;
  }
  if (const SceneNode* each = _node->Find("each")) {
    const SceneValue choices = Below(*each);
    choices.Expect(Kind::List);
    const auto& items = choices.Node().items;
    if (items.empty()) each->Fail("must not be empty");
    if (_node->items.size() > 1) each->Fail("must stand alone");
    Builder().NoteVariation();
    // The entries repeat when there are more copies than entries: with three, copies 0 to 4 get
    // entries 0, 1, 2, 0 and 1.
    return items[_context.copy.index % items.size()].get();
  }
  return nullptr;
}

SceneValue SceneValue::For(Object& object, std::optional<Copy> copy) const {
  SceneValue value = *this;
  // Only the context changes. An "each" that was already resolved to this node keeps its choice,
  // and the new copy counts for the values made below it.
  value._context.object = &object;
  value._context.copy = copy.value_or(_context.copy);
  return value;
}

void SceneValue::Expect(Kind kind) const {
  // In the order of `Kind`, which serves as the index.
  constexpr std::string_view kNames[] = {"null",   "true or false", "a number",
                                         "a text", "a list",        "a record"};
  if (Is(kind)) return;
  Fail(fmt::format("must be {}, not {}", kNames[static_cast<int>(kind)],
                   kNames[static_cast<int>(_node->kind)]));
}

float SceneValue::Number() const {
  Expect(Kind::Number);
  // Written as a negated comparison so that NaN, which compares false with everything, fails as
  // well.
  if (!(std::abs(_node->number) <= kLargestNumber)) Fail("is too large");
  return static_cast<float>(_node->number);
}

const std::string& SceneValue::Text() const {
  Expect(Kind::Text);
  Builder().Spend(*this, _node->text.size());
  return _node->text;
}

std::vector<SceneValue> SceneValue::Items() const {
  Expect(Kind::List);
  std::vector<SceneValue> items;
  items.reserve(_node->items.size());
  for (const auto& item : _node->items) items.push_back(Below(*item));
  return items;
}

std::vector<SceneValue> SceneValue::Items(std::size_t least, std::size_t most) const {
  std::vector<SceneValue> items = Items();
  if (items.size() >= least && items.size() <= most) return items;
  Fail(least == most ? fmt::format("must have {} entries", least)
                     : fmt::format("must have {} to {} entries", least, most));
}

std::vector<SceneValue> SceneValue::OneOrMany() const {
  // A "$name" that stands for a list is resolved by now, so it counts as a list here.
  return Is(Kind::List) ? Items() : std::vector{*this};
}

float SceneValue::CopyShare() const {
  Builder().NoteVariation();
  const auto [index, count] = _context.copy;
  // Five copies get 0, 0.25, 0.5, 0.75 and 1. A single copy gets 0, which also avoids dividing by
  // zero.
  return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

}  // namespace engine
