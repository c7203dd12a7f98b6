/*
 * Refits a rectangle to its text when either differs from what the last fit stored, or when a
 * refresh was asked for.
 */
#include "app/widgets/TextSizer.h"

#include "engine/ui/Text.h"

namespace aurelith {

namespace {

constexpr float kSameSizeSquared = 1e-10f;

}  // namespace

bool TextSizer::Controls(Axis axis) const {
  return controlAxes == Mode::Both ||
         controlAxes == (axis == kHorizontal ? Mode::Horizontal : Mode::Vertical);
}

float TextSizer::Limit(Axis axis, Vec2 configured) const {
  // OnUpdate adds the padding back, so an uncontrolled width of 300 with a padding of 20 lets the
  // text wrap at 280.
  return Controls(axis) ? configured[axis] : Rect::Of(Owner()).Size()[axis] - padding[axis];
}

void TextSizer::OnUpdate() {
  if (!text) return;
  Rect& rect = Rect::Of(Owner());
  const Vec2 change = rect.Size() - lastSize;
  if (text->GetText() == lastText && glm::dot(change, change) < kSameSizeSquared && !forceRefresh) {
    return;
  }

  lastText = text->GetText();
  const Vec2 least{MinX(), MinY()};
  const Vec2 most{MaxX(), MaxY()};
  const Vec2 size = glm::max(glm::min(text->PreferredSize(most.x), most), least) + padding;
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (Controls(axis)) rect.SetSize(axis, size[axis]);
  }
  forceRefresh = false;
  // Read after resizing, so that the next frame does not take this fit for a change from outside.
  lastSize = rect.Size();
}

}  // namespace aurelith
