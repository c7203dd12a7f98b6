#pragma once

#include "app/visuals/BloomCopy.h"
#include "app/visuals/Override.h"

namespace aurelith {

/// Overrides the bloom radius of the main camera while it is live.
class SetBloom : public Component {
 public:
  float _bloomRadius = BloomSettings{}.radius;

  static constexpr auto Fields() {
    return std::tuple{Field{"_bloomRadius", &SetBloom::_bloomRadius}};
  }

  void UpdateBloom(float radius) { _bloom.SetRadius(radius); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  BloomCopy _bloom;
  Override<float> _initialBloomRadius;
};

}  // namespace aurelith
