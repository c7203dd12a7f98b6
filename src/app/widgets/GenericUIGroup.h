#pragma once

#include "app/Engine.h"

namespace engine {
class Rect;
class Text;
}  // namespace engine

namespace aurelith {

/// A titled list that folds: a header with an arrow, and a body of rows seen through a mask whose
/// height is animated.
class GenericUIGroup : public Component {
 public:
  enum class MovementState { COLLAPSED, EXPANDING, EXPANDED, COLLAPSING };

  /// The width of a body, in interface units.
  static constexpr float kBodyWidth = 410;

  Ref<Text> _groupName;
  bool _startExpanded = false;
  Ref<Rect> _body;  ///< Holds the rows and fits its height to them.
  Ref<Rect> _bodyMask;
  Ref<Object> _expandCollapseButton;
  Ref<Rect> _expandCollapseGraphicTransform;  ///< The arrow; optional.
  Vec3 _closeEulerRot{0, 0, -90};
  Vec3 _openEulerRot{0, 0, 90};
  /// Spoken at every expansion. Even the empty name stops the voice.
  std::string _activationExpandVoiceClip;

  void Init(std::string groupName);
  void AddChild(Object& child);

  /// The header's action. Ignored while the group is moving.
  void ExpandCollapse();

  void InvokeNextFrame(Action action);

 protected:
  void OnCreate() override;

  /// For a group whose body changes while it is open: call this every frame.
  void FitMaskToBody();

  MovementState _movementState = MovementState::COLLAPSED;

 private:
  void OnDisable() override;

  Routine cInvokeNextFrame(Action action);
  void TweenExpand();
  void TweenCollapse();
  void TweenArrow(Vec3 from, Vec3 to);
  void UpdateExpandRot(Vec3 angles);
  void UpdateMaskHeight(float height);
  void Expanded();
  void Collapsed();

  bool _awaitingExpansion = false;
};

}  // namespace aurelith
