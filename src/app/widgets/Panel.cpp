#include "app/widgets/Panel.h"

#include "app/globe/CameraControl.h"
#include "app/widgets/UITransitionHelper.h"

namespace aurelith {

void Panel::Open() {
  if (const Object* layer = Owner().Parent()) Owner().SetSiblingIndex(layer->ChildCount() - 1);
  Owner().Show();
}

void Panel::Close() { Owner().Need<UITransitionHelper>().AnimateOut(Bind(Owner(), &Object::Hide)); }

void FeaturePanel::OnEnable() { CameraControl::SetZoomEnabled(false); }

void FeaturePanel::OnDisable() { CameraControl::SetZoomEnabled(true); }

}  // namespace aurelith
