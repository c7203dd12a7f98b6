/*
 * Slides a panel and, if it has a background image, fades that for the same time. Enabling slides
 * the panel in unless _startOut is set: then OnEnable holds back, and OnStart puts the panel at
 * its hidden place and clears the flag, so that later enablings can slide it in.
 */
#include "app/widgets/UITransitionHelper.h"

#include "app/widgets/Slide.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace aurelith {

void UITransitionHelper::OnEnable() {
  if (!_startOut && _animateInOnEnable) AnimateIn();
}

void UITransitionHelper::OnStart() {
  if (std::exchange(_startOut, false)) _animationRectTransform->SetAnchoredPosition(_outV2);
}

void UITransitionHelper::AnimateIn(Action onComplete) {
  _animationRectTransform->SetAnchoredPosition(_outV2);
  AnimateToIn(std::move(onComplete));
}

void UITransitionHelper::AnimateToIn(Action onComplete) {
  if (_imageColor) {
    // The fade begins at the out colour even when the panel itself goes on from halfway.
    UpdateBGColor(_imageColorOut);
    Slide::Fade(*this, _imageColorOut, _imageColorIn,
                Bind(*this, &UITransitionHelper::UpdateBGColor));
  }
  Slide::In(*_animationRectTransform, _inV2, std::move(onComplete));
}

void UITransitionHelper::AnimateOut(Action onComplete) {
  if (_imageColor) {
    Slide::Fade(*this, _imageColorIn, _imageColorOut,
                Bind(*this, &UITransitionHelper::UpdateBGColor));
  }
  Slide::Out(*_animationRectTransform, _outV2, std::move(onComplete));
}

void UITransitionHelper::UpdateBGColor(Color color) { _imageColor->color = color; }

}  // namespace aurelith
