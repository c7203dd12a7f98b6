#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Lays out numbered copies of a template in a row, as its only children.
class ArrayObjects : public Component {
 public:
  Template _baseObject;
  Vec3 _base;    ///< The local position of the first copy.
  Vec3 _offset;  ///< From one copy to the next.
  int _count = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field{"_baseObject", &ArrayObjects::_baseObject}, Field{"_base", &ArrayObjects::_base},
        Field{"_offset", &ArrayObjects::_offset}, Field{"_count", &ArrayObjects::_count}};
  }

  void CreateArray();
  void ClearChildren() { Owner().DestroyChildren(); }
};

}  // namespace aurelith
