#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stack.h"
#include "support/Stage.h"

namespace test {

/// A stage with one empty canvas. At the default screen size a unit is a pixel.
class CanvasStage : public Stage {
 public:
  using Stage::Stage;

  engine::Rect& root = engine::Object::Create("Canvas").Add<engine::Canvas>().Area();

  /// A child of the canvas, placed from its bottom left corner.
  engine::Rect& AddBox(std::string name, engine::Vec2 corner, engine::Vec2 size) {
    return root.AddChild(std::move(name)).Place(engine::Anchor::kBottomLeft, corner, size);
  }

  /// Makes `window` a scroll view, and returns the stack for its rows.
  static engine::Rect& MakeList(engine::Rect& window, const engine::StackStyle& style = {}) {
    window.Add<engine::ScrollView>();
    return window.AddChild("Rows").Add<engine::VerticalStack>(style).Area();
  }

  static std::vector<std::string> NamesAt(engine::Vec2 pixel) {
    std::vector<std::string> names;
    for (const engine::Object* hit : engine::Interface::HitsAt(pixel)) names.push_back(hit->Name());
    return names;
  }

  /// The overlay as it would be drawn now.
  static const engine::DrawList2D& Paint() {
    engine::Interface::Current().Paint();
    return engine::Interface::Current().Drawing(engine::Canvas::Stage::Overlay);
  }
};

}  // namespace test
