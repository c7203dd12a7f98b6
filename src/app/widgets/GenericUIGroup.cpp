/*
 * Folds and unfolds a list by tweening the height of the mask over its body. ExpandCollapse starts
 * a move only from a resting state, and the callback at the end of the tween, Expanded or
 * Collapsed, sets the next resting state. Expanding waits a frame before it measures the body,
 * while collapsing starts at once.
 */
#include "app/widgets/GenericUIGroup.h"

#include "app/playback/VoiceAudioManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace aurelith {
namespace {

constexpr float kEmptyBodyHeight = 40;

TweenOptions Fold(Action onComplete = {}) {
  return {.duration = 0.5f, .ease = Ease::InOutStrong, .onComplete = std::move(onComplete)};
}

}  // namespace

void GenericUIGroup::OnCreate() {
  _bodyMask->Owner().SetShown(_startExpanded);
  if (_expandCollapseGraphicTransform) {
    _expandCollapseGraphicTransform->Owner().SetLocalRotation(
        Euler(_startExpanded ? _openEulerRot : _closeEulerRot));
  }
  _movementState = _startExpanded ? MovementState::EXPANDED : MovementState::COLLAPSED;
}

void GenericUIGroup::OnDisable() {
  // Hiding stops the routine that was to start the tweens; the group would stay deaf for good.
  if (_awaitingExpansion) TweenExpand();
}

void GenericUIGroup::Init(std::string groupName) {
  _groupName->SetText(std::move(groupName));
  _body->SetSizeDelta({kBodyWidth, kEmptyBodyHeight});
}

void GenericUIGroup::AddChild(Object& child) {
  child.SetParent(&_body->Owner());
  child.SetLocalScale(1);
}

void GenericUIGroup::ExpandCollapse() {
  if (_movementState == MovementState::COLLAPSED) {
    VoiceAudioManager::PlayAudio(_activationExpandVoiceClip, 0);
    _movementState = MovementState::EXPANDING;
    _bodyMask->Owner().Show();
    // Rows added in this frame have no height until they have been laid out.
    _awaitingExpansion = true;
    InvokeNextFrame(Bind(*this, &GenericUIGroup::TweenExpand));
  } else if (_movementState == MovementState::EXPANDED) {
    _movementState = MovementState::COLLAPSING;
    TweenCollapse();
  }
}

void GenericUIGroup::InvokeNextFrame(Action action) {
  StartRoutine(cInvokeNextFrame(std::move(action)));
}

Routine GenericUIGroup::cInvokeNextFrame(Action action) {
  co_await NextFrame{};
  action();
}

void GenericUIGroup::TweenExpand() {
  // Cleared first, so that a later OnDisable does not start the tweens a second time.
  _awaitingExpansion = false;
  TweenArrow(_closeEulerRot, _openEulerRot);
  // The body's height is read once, here. Rows that change it during the half second do not move
  // the end of the tween, and FitMaskToBody makes up the difference once the state is EXPANDED.
  Tween::Value(
      *this, 0.0f, _body->Height(), [this](float height) { UpdateMaskHeight(height); },
      Fold(Bind(*this, &GenericUIGroup::Expanded)));
}

void GenericUIGroup::TweenCollapse() {
  Tween::Value(
      *this, _body->Height(), 0, [this](float height) { UpdateMaskHeight(height); },
      Fold(Bind(*this, &GenericUIGroup::Collapsed)));
  TweenArrow(_openEulerRot, _closeEulerRot);
}

void GenericUIGroup::TweenArrow(Vec3 from, Vec3 to) {
  if (!_expandCollapseGraphicTransform) return;
  Tween::Value(
      *this, from, to, [this](Vec3 angles) { UpdateExpandRot(angles); }, Fold());
}

void GenericUIGroup::UpdateExpandRot(Vec3 angles) {
  _expandCollapseGraphicTransform->Owner().SetRotation(Euler(angles));
}

void GenericUIGroup::UpdateMaskHeight(float height) { _bodyMask->SetHeight(height); }

void GenericUIGroup::Expanded() { _movementState = MovementState::EXPANDED; }

void GenericUIGroup::Collapsed() {
  _movementState = MovementState::COLLAPSED;
  // Hidden only now, so that the rows stay in view while the mask shrinks over them.
  _bodyMask->Owner().Hide();
}

void GenericUIGroup::FitMaskToBody() {
  // During a move the tween sets the mask's height, and fitting it here would overwrite each step
  // with the full height.
  if (_movementState != MovementState::EXPANDED) return;
  if (_bodyMask->SizeDelta() != _body->Size()) _bodyMask->SetSizeDelta(_body->Size());
}

}  // namespace aurelith
