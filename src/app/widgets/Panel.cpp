#include "app/widgets/Panel.h"

#include "app/globe/CameraControl.h"
#include "app/widgets/UITransitionHelper.h"

namespace aurelith {

void Panel::Open() {
  if (const Object* layer = Owner().Parent()) Owner().SetSiblingIndex(layer->ChildCount() - 1);
  // One that is on its way out would go on, and leave the screen without a menu.
  if (IsOpen()) Owner().Need<UITransitionHelper>().AnimateToIn();
  Owner().Show();
}

void Panel::Close() { Owner().Need<UITransitionHelper>().AnimateOut(Bind(Owner(), &Object::Hide)); }

void FeaturePanel::OnEnable() { CameraControl::SetZoomEnabled(false); }

void FeaturePanel::OnDisable() { CameraControl::SetZoomEnabled(true); }

}  // namespace aurelith
