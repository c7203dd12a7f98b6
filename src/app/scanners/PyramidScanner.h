#pragma once

#include <optional>

#include "app/scanners/ScanSequence.h"

namespace aurelith {

class RingPulser;
class ScreenSpaceScannerOverlay;

/// The location scanner: rings around a pyramid, and three frequencies that play without a scene.
/// Its object stays shown, and stands on the pyramid. It leaves when that pyramid does.
class PyramidScanner : public Single<PyramidScanner, ScanSequence> {
 public:
  Ref<Object> _mainScanner;  ///< The rings.
  Ref<RingPulser> _ringPulser;
  Ref<Object> _smallScannerGrounding;
  Ref<ScreenSpaceScannerOverlay> _screenSpaceScannerOverlay;
  PlaylistPtr playlist;  ///< The last that it has built.

  /// False again while its playlist plays, although the rings stay.
  static bool ScannerActive() { return Instance()._currentState != ScannerState::OUT; }

  /// Takes the place of a scan that is running.
  static void ActivateScannerAtLocation(Object& pyramid);

  /// Shrinks the rings away, and ends a scan that is running.
  static void ScaleOutPyramidScanner();

  /// The proceed control.
  void AnimateOutPlayFrequencies() { AnimateOut(0); }
  /// The close control: nothing is played, even when the exit has begun.
  static void StopScanning() { Instance().AnimateOutNoCallback(); }
  void AnimateOutNoCallback();
  void ShortCircuit();

  /// An entrance in the manner of the full-screen scanner, in place of one at a pyramid.
  void AnimateIn();

  // The steps of a scan, in their order.
  void ScannerIn() override;
  void ScanningCompleted();
  void AnimateOutFinal(float delay) override;
  void ScannerOut() override;

  void StartPulse() override;
  void EndPulse() override;
  void SpaceHolderIn() { _smallScannerGrounding->Show(); }

  /// Both do nothing: a scan shows and hides the rings itself.
  void ShowScanner() {}
  void HideScanner() {}

  static ActivationPtr GetRandomLocationActivation();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Recommendation& Recommended() override { return DezevozLocationActivations; }
  const ActivationList& Candidates() const override;
  Recommendation::Draw CandidateDraw() const override { return &GetRandomLocationActivation; }

  void ResetOverlay();
  void StandOn(Object& pyramid);

  Recommendation DezevozLocationActivations{Recommendation::Redraw::MustChange};
  /// Where the rings stand, until they shrink away. An empty one has been destroyed meanwhile.
  std::optional<Ref<Object>> _pyramid;
};

}  // namespace aurelith
