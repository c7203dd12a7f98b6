#pragma once

#include <string>

#include "app/Engine.h"
#include "engine/ui/Box.h"

namespace engine {
class Text;
}  // namespace engine

namespace aurelith {

/// Sizes its object's rectangle to a text, in the frame after either has changed.
class TextSizer : public Component {
 public:
  enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = Horizontal | Vertical };

  Ref<Text> text;
  /// Added to each controlled size, after the limits.
  Vec2 padding;
  Vec2 maxSize{1000, kUnbounded};
  Vec2 minSize;
  Mode controlAxes = Mode::Both;

  /// Resizes in the next frame, whether or not anything has changed.
  virtual void Refresh() { forceRefresh = true; }

 protected:
  // On an axis that is not controlled, both limits are the room that the rectangle has now.
  virtual float MinX() const { return Limit(kHorizontal, minSize); }
  virtual float MinY() const { return Limit(kVertical, minSize); }
  virtual float MaxX() const { return Limit(kHorizontal, maxSize); }
  virtual float MaxY() const { return Limit(kVertical, maxSize); }

  void OnUpdate() override;

 private:
  bool Controls(Axis axis) const;
  float Limit(Axis axis, Vec2 configured) const;

  std::string lastText;
  Vec2 lastSize;
  bool forceRefresh = false;
};

}  // namespace aurelith
