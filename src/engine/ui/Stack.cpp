/*
 * Lays children out in a row or a column. `Sizes` turns what the members ask for into lengths,
 * with `ShareOut` handing out spare room or taking back what is lacking. Widths are always worked
 * out before heights, because a height may depend on the width, and measuring and arranging share
 * that path. `ArrangeChildren` then places the members and records whether they lie in order,
 * which `ChildrenIn` needs to find the visible ones by binary search.
 */
#include "engine/ui/Stack.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/LayoutElement.h"

namespace engine {
namespace {

/// How far a child may draw beyond its slot, with a glow or a badge, and not be cut off early.
constexpr float kOverhang = 48;

// One member's size on its way from the preferred to the final one. A `flexible` above 0 is its
// weight when spare room is shared, and also makes it give way before the others.
struct Claim {
  float size;
  float min;
  float flexible;
};

/// Takes up to `excess` from the flexible claims or from the others, from each in proportion to
/// what it can give. Returns what is still too much.
float Shrink(std::vector<Claim>& claims, float excess, bool flexibleOnes) {
  const auto slack = [&](const Claim& claim) {
    return (claim.flexible > 0) == flexibleOnes ? claim.size - claim.min : 0;
  };
  float total = 0;
  for (const Claim& claim : claims) total += slack(claim);
  // Nobody can give anything, and the division below would be by zero.
  if (total <= 0) return excess;
  const float taken = std::min(excess, total);
  // With 30 and 10 to give and 20 to take, the claims lose 15 and 5. As `taken` is at most
  // `total`, none falls below its minimum.
  for (Claim& claim : claims) claim.size -= slack(claim) * taken / total;
  return excess - taken;
}

void ShareOut(std::vector<Claim>& claims, float room) {
  float shares = 0;
  for (const Claim& claim : claims) {
    room -= claim.size;
    shares += claim.flexible;
  }
  if (room < 0) {
    // The inner call takes from the flexible claims, the outer one takes the rest from the others.
    // In a room of 160, a flexible 150 with a minimum of 100 and a fixed 100 with a minimum of 80
    // end at 100 and 80; the last 20 overflow.
    Shrink(claims, Shrink(claims, -room, true), false);
  } else if (shares > 0) {
    for (Claim& claim : claims) claim.size += room * claim.flexible / shares;
  }
}

}  // namespace

void Stack::SetStyle(const StackStyle& style) {
  _style = style;
  Area().InvalidateLayout();
}

std::vector<Rect*> Stack::Members() {
  std::vector<Rect*> members;
  for (Rect* child : Area().Children()) {
    if (!child->Hints().ignore) members.push_back(child);
  }
  return members;
}

float Stack::Gaps(std::size_t memberCount) const {
  return memberCount > 1 ? _style.spacing * static_cast<float>(memberCount - 1) : 0;
}

std::vector<float> Stack::Sizes(std::span<Rect* const> members, Axis axis, float room,
                                std::span<const float> widths) const {
  const std::size_t count = members.size();
  const bool along = axis == _axis;
  room = std::max(room - _style.padding.Total()[axis] - (along ? Gaps(count) : 0), 0.0f);
  if (count == 0) return {};
  // Nothing is measured here: three members in 300, with 20 of padding and two gaps of 5, get 90
  // each.
  if (along && _style.equal) return std::vector(count, room / static_cast<float>(count));
  if (!along && _style.stretch) return std::vector(count, room);

  std::vector<Claim> claims;
  claims.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Extent extent = members[i]->Measure(axis, widths.empty() ? 0 : widths[i]);
    claims.push_back({extent.preferred, extent.min, members[i]->Hints().flexible});
  }
  if (along) ShareOut(claims, room);

  std::vector<float> sizes;
  sizes.reserve(count);
  for (const Claim& claim : claims) {
    // Across the stack a member is cut to the room, but not below its minimum: a wish of 300 in a
    // room of 200 becomes 200, or 250 if that is its minimum.
    sizes.push_back(along ? claim.size : std::min(claim.size, std::max(room, claim.min)));
  }
  return sizes;
}

std::optional<Extent> Stack::MeasureContent(Axis axis, float width) {
  const std::vector<Rect*> members = Members();
  // The same widths that `ArrangeChildren` will use, so that a text is measured with the line
  // breaks it will get.
  const auto widths = axis == kVertical ? Sizes(members, kHorizontal, width) : std::vector<float>{};
  Extent sum;
  Extent most;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Extent extent = members[i]->Measure(axis, widths.empty() ? 0 : widths[i]);
    sum = {sum.min + extent.min, sum.preferred + extent.preferred};
    most = {std::max(most.min, extent.min), std::max(most.preferred, extent.preferred)};
  }

  const auto count = static_cast<float>(members.size());
  // Equal members are all as long as the longest, so 40 and 60 ask for 120.
  if (_style.equal) sum = {most.min * count, most.preferred * count};
  const Extent content = axis == _axis ? sum : most;
  const float around = _style.padding.Total()[axis] + (axis == _axis ? Gaps(members.size()) : 0);
  const float limit = _style.maxSize[axis];
  return Extent{std::min(content.min + around, limit), std::min(content.preferred + around, limit)};
}

bool Stack::FitsContent(Axis axis) const {
  return axis == kHorizontal ? _style.fitWidth : _style.fitHeight;
}

void Stack::Fit(Vec2 parentSize) {
  Rect& area = Area();
  // The width goes first, since the height is measured at the width that the rectangle has by
  // then.
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (!FitsContent(axis)) continue;
    const float wanted = area.Measure(axis, area.SizeIn(parentSize).x).preferred;
    const float limit =
        _style.parentMargin ? parentSize[axis] - 2 * *_style.parentMargin : kUnbounded;
    area.SetSize(axis, std::min(wanted, limit));
  }
}

void Stack::ArrangeChildren(Vec2 size) {
  const std::vector<Rect*> members = Members();
  const std::vector<float> widths = Sizes(members, kHorizontal, size.x);
  const std::vector<float> heights = Sizes(members, kVertical, size.y, widths);

  // From here on y counts down from the top.
  const Vec2 align{_style.align.x, 1 - _style.align.y};
  const Vec2 start{_style.padding.left, _style.padding.top};
  const Vec2 room = size - _style.padding.Total();
  const std::vector<float>& lengths = _axis == kHorizontal ? widths : heights;
  const float used = std::accumulate(lengths.begin(), lengths.end(), Gaps(members.size()));
  // Spare room goes before the first member by the alignment: 60 left over, centred, gives 30.
  // Members that overflow start at the padding and run out at the far end.
  float next = start[_axis] + std::max(room[_axis] - used, 0.0f) * align[_axis];
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Vec2 slotSize{widths[i], heights[i]};
    Vec2 topLeft = start + (room - slotSize) * align;
    topLeft[_axis] = next;
    members[i]->PutInSlot(topLeft, slotSize);
    next += lengths[i] + _style.spacing;
  }
  _size = size;
  // An ignored child may lie anywhere and a negative spacing lets children overlap, so either
  // rules out the binary search.
  _childrenAreInOrder = members.size() == Area().Children().size() && _style.spacing >= 0;
}

std::optional<std::span<Rect* const>> Stack::ChildrenIn(const Box& view) {
  if (_axis != kVertical || !_childrenAreInOrder) return {};
  const Box reach = view.Grown(kOverhang);
  const std::span<Rect* const> children = Area().Children();
  // y counts up again, and children run downwards. This skips those wholly above the view; the
  // second search, from there on, ends at the first one wholly below it.
  const auto first = std::partition_point(children.begin(), children.end(), [&](const Rect* child) {
    return child->BoxIn(_size).min.y > reach.max.y;
  });
  const auto end = std::partition_point(first, children.end(), [&](const Rect* child) {
    return child->BoxIn(_size).max.y >= reach.min.y;
  });
  return std::span(first, end);
}

}  // namespace engine
