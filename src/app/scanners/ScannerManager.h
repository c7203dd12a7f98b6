#pragma once

#include "app/scanners/ScanSequence.h"

namespace engine {
class Canvas;
}

namespace aurelith {

class Scanner;

/// The full-screen scanner. Its object is shown only while a scan runs.
class ScannerManager : public Single<ScannerManager, ScanSequence> {
 public:
  enum class ScannerMode {
    MainEarthScan,  ///< Over the Earth, in silence. It ends an activation that is playing.
    Activation,     ///< Opens a "Scanner" activation, ends by itself and hands back to the player.
    UI,             ///< Recommends three frequencies, and on proceed plays them scene by scene.
  };

  Ref<Text> _progress;  ///< The title's second line.
  Ref<Canvas> _canvas;
  Ref<Scanner> _scanner;
  Ref<Object> _merkaba;

  /// Takes the place of a scan that is running.
  static void ShowScan(ScannerMode mode);
  void ShowUIScanner() { ShowScan(ScannerMode::UI); }

  void HidePopup() { AnimateOut(0); }
  static void sHidePopup() { Instance().HidePopup(); }

  /// The close control: back to the Earth view, whatever the mode, and nothing is played. It is
  /// ignored once the exit has begun.
  void AnimateOutNoCallback();

  // The steps of a scan, in their order.
  void Enable();
  void AnimateIn();
  void ScannerIn() override;
  void EndScannerPulse();
  void ScanningComplete();
  void AnimateOutFinal(float delay) override;
  void ScannerOut() override;

  void ShortCircuit() { StopSequence(); }

  void GetNewFrequency() { DezevozActivations.RedrawOne(Candidates(), CandidateDraw()); }
  static ActivationPtr GetRandomDezevozFrequency();

 private:
  void OnStart() override { Disable(); }
  void OnEnable() override;
  void OnDisable() override;

  void StartPulse() override;
  void EndPulse() override;
  Recommendation& Recommended() override { return DezevozActivations; }
  const ActivationList& Candidates() const override;
  Recommendation::Draw CandidateDraw() const override { return &GetRandomDezevozFrequency; }

  void Disable();
  void TakeOverPlayback();
  Routine cAnnounceRecommendation();
  void OfferToProceed();
  void FadeAway();

  Recommendation DezevozActivations{Recommendation::Redraw::MayStay};
  ScannerMode _scannerMode = ScannerMode::MainEarthScan;
};

}  // namespace aurelith
