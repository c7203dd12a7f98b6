#pragma once

#include "app/visuals/BloomCopy.h"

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
  void OnDisable() override { UpdateBloom(_initialBloomRadius); }

  BloomCopy _bloom;
  float _initialBloomRadius = 0;
};

}  // namespace aurelith
