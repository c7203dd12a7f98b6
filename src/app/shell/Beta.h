#pragma once

#include "app/Engine.h"
#include "engine/audio/AudioClip.h"

namespace aurelith {

/// Thanks a beta tester with a popup: once in a run, and in three runs at most. Left Control with E
/// brings it up at once.
class Beta : public Component {
 public:
  static constexpr const char* kBetaCountKey = "BetaCount";

  /// Seconds on the scene clock. After them the popup still waits for a quiet moment at the Earth,
  /// unless this is 0.
  float _betaPopupTimer = 0;
  SharedClip _thankYouBeta;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool IsDue() const;
  void ThankTheTester();
  void WatchShortcut();

  bool _popupPlayed = false;
  bool leftControl = false;
  int _betaCounter = 0;  ///< The runs before this one in which the popup was shown.
};

}  // namespace aurelith
