#pragma once

#include "app/Engine.h"

namespace aurelith {

class RadialCreator;
class RingPulser;

/// The 3D figure of the full-screen scan: standing rings, and rings that spread outward.
class Scanner : public Component {
 public:
  Ref<RingPulser> _ringPulser;
  bool _createScannerOnStart = false;  ///< Build the standing rings in the first frame.
  Ref<RadialCreator> _radialCreator;

  static constexpr auto Fields() {
    return std::tuple{Field{"_ringPulser", &Scanner::_ringPulser},
                      Field{"_createScannerOnStart", &Scanner::_createScannerOnStart},
                      Field{"_radialCreator", &Scanner::_radialCreator}};
  }

  /// The local scale that it was created with.
  Vec3 BaseScale() const { return _baseScale; }

  void StartPulse();
  void EndPulse();

  void ShowScanner() { Owner().Show(); }
  void HideScanner() { Owner().Hide(); }

  /// Each switches the pyramids along with the Earth.
  void DisableEarth();
  void EnableEarth();

 private:
  void OnCreate() override { _baseScale = Owner().LocalScale(); }
  void OnStart() override;

  Vec3 _baseScale{1};
};

}  // namespace aurelith
