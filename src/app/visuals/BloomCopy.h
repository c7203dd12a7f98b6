#pragma once

#include <memory>

#include "app/Engine.h"
#include "engine/render/PostProcessing.h"

namespace aurelith {

/// A component's own copy of a profile's bloom settings. Each change of the radius writes the whole
/// copy back, so the other settings return to what they were when the copy was taken.
class BloomCopy {
 public:
  /// A copy of nothing, whose changes go nowhere.
  BloomCopy() = default;
  explicit BloomCopy(const PostProcessing& source)
      : _profile(source.profile), _bloomSettings(_profile->bloom) {}

  void SetRadius(float radius) {
    _bloomSettings.radius = radius;
    if (_profile) _profile->bloom = _bloomSettings;
  }

 private:
  std::shared_ptr<PostProfile> _profile;
  BloomSettings _bloomSettings;
};

}  // namespace aurelith
