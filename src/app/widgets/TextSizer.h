#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Box.h"

namespace engine {
class Text;
}  // namespace engine

namespace aurelith {

/// Sizes its object's rectangle to a text, in the frame after either has changed.
class TextSizer : public engine::Component {
 public:
  enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = Horizontal | Vertical };

  engine::Ref<engine::Text> text;
  /// Added to each controlled size, after the limits.
  engine::Vec2 padding;
  engine::Vec2 maxSize{1000, engine::kUnbounded};
  engine::Vec2 minSize;
  Mode controlAxes = Mode::Both;

  /// Resizes in the next frame, whether or not anything has changed.
  virtual void Refresh() { forceRefresh = true; }

 protected:
  // On an axis that is not controlled, both limits are the room that the rectangle has now.
  virtual float MinX() const { return Limit(engine::kHorizontal, minSize); }
  virtual float MinY() const { return Limit(engine::kVertical, minSize); }
  virtual float MaxX() const { return Limit(engine::kHorizontal, maxSize); }
  virtual float MaxY() const { return Limit(engine::kVertical, maxSize); }

  void OnUpdate() override;

 private:
  bool Controls(engine::Axis axis) const;
  float Limit(engine::Axis axis, engine::Vec2 configured) const;

  std::string lastText;
  engine::Vec2 lastSize;
  bool forceRefresh = false;
};

}  // namespace aurelith
