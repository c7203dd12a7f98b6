/*
 * Replaces the owner's children with evenly spaced copies of a template.
 */
#include "app/shell/tools/ArrayObjects.h"

namespace aurelith {

void ArrayObjects::CreateArray() {
  ClearChildren();
  for (int i = 0; i < _count; ++i) {
    Object& copy = _baseObject.Instantiate();
    copy.SetName(fmt::format("{}_{:02}", _baseObject.name, i));
    copy.SetParent(&Owner());
    // With an offset of (2, 0, 0), copy 3 stands 6 along x from _base.
    copy.SetLocalPosition(_base + _offset * static_cast<float>(i));
  }
}

}  // namespace aurelith
