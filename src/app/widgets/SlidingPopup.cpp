/*
 * Slides a popup between two anchored positions while its background fades. AnimateIn does not
 * show anything by itself, so a hidden popup needs Enable as well, while AnimateOut ends in
 * Disable.
 */
#include "app/widgets/SlidingPopup.h"

#include "app/widgets/Slide.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace aurelith {

void SlidingPopup::Enable() {
  Owner().Show();
  _canvas->SetEnabled(true);
}

void SlidingPopup::Disable() {
  Owner().Hide();
  _canvas->SetEnabled(false);
}

void SlidingPopup::AnimateIn(Rect& rect) {
  _leaving = false;
  // A popup caught on its way out jumps back to the hidden place first.
  rect.SetAnchoredPosition(_outV2);
  UpdateBGColor(_bgColorOut);
  Slide::Fade(*this, _bgColorOut, _bgColorIn, Bind(*this, &SlidingPopup::UpdateBGColor));
  Slide::In(rect, _inV2);
}

void SlidingPopup::AnimateOut(Rect& rect) {
  _leaving = true;
  Slide::Fade(*this, _bgColorIn, _bgColorOut, Bind(*this, &SlidingPopup::UpdateBGColor));
  Slide::Out(rect, _outV2, Bind(*this, &SlidingPopup::Disable));
}

void SlidingPopup::UpdateBGColor(Color color) { _bgSemiTrans->color = color; }

}  // namespace aurelith
