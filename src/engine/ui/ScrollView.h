#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Element.h"

namespace engine {

/// A window that clips its content and scrolls it up and down, by drag and by wheel. The content
/// is its first shown child, mostly a `VerticalStack`, which gets the window's width and the height
/// that it asks for. In a stack the window asks for the height of its content, and gives way.
class ScrollView final : public Element {
 public:
  ScrollView() { takesTouches = true; }

  /// The thin bar that shows while it moves.
  Color barColor = kWhite.WithAlpha(0.35f);

  /// How far the content is moved up, in units: from 0 to `MaxOffset`, and beyond while stretched.
  float Offset() const { return _offset; }
  float MaxOffset() const;
  /// Jumps there, as far as the content reaches, and stops.
  void SetOffset(float offset);
  /// Jumps by the least that shows `target`, a rectangle below this one, or else its top.
  void ScrollIntoView(Rect& target);

  // ---- Called by the toolkit; distances are in units, upwards

  /// A finger came down. Returns whether that stopped a fast glide, which is then all it does.
  bool Grab();
  void Drag(float distance);
  void Release();
  void TurnWheel(float notches);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  std::optional<Extent> MeasureContent(Axis axis, float width) override;
  void ArrangeChildren(Vec2 size) override;
  bool ClipsChildren() const override { return true; }
  void DrawOver(Painter& painter) override;

  Rect* Content() const;
  float Overshoot() const;
  void Glide(float seconds);
  void MoveTo(float offset);
  void Stop();

  Vec2 _size;
  float _contentHeight = 0;
  float _offset = 0;
  float _velocity = 0;   ///< Units a second.
  float _wheelToGo = 0;  ///< Units.
  float _barTime = 0;    ///< Seconds until the bar is gone.
  bool _held = false;
};

}  // namespace engine
