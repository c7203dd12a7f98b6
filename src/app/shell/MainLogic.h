#pragma once

#include <memory>
#include <vector>

#include "app/Engine.h"
#include "app/catalogue/ActivationData.h"

namespace engine {
struct Sky;
}

namespace aurelith {

class ActivationDataLoader;
class IntroManager;
struct Playlist;
class Tesseract;

/// The central controller: switches the objects of the Earth view, starts and stops activations,
/// and sets the sky.
class MainLogic : public Single<MainLogic> {
 public:
  static constexpr const char* kEarthName = "MainEarth";
  static constexpr const char* kReflectionProbeName = "Silver Reflection Probe";

  Ref<ActivationDataLoader> _activationDataLoader;
  Ref<Object> _merkaba;  ///< The Zovezuv Star.
  Ref<Object> _gridLines;
  Ref<Object> _pyramids;
  Ref<Tesseract> _tesseract;
  Ref<Object> _dolphins;
  Ref<IntroManager> _introManager;
  bool _scannedAtEarth = false;
  /// Entry n - 1 is the sky of top-group number n.
  std::vector<std::shared_ptr<const Sky>> Skyboxes;
  /// The sky of every number that has no entry, which is that of the group "Master".
  std::shared_ptr<const Sky> _masterSkybox;

  // ---- The Earth view

  /// Loads the scene that holds the globe, which then stays hidden until something shows it.
  static void LoadEarth();
  /// The scene's share of the hand-over at the end of the intro.
  static void IntroOver();

  /// Whether the Earth view, rather than the intro or an activation, is showing. A scanner that
  /// hides the view does not change this.
  static bool AtEarth() { return Instance()._atEarth; }
  /// Whether the globe itself can be seen.
  static bool IsEarthActive();

  // The globe with its probe and grid, the dolphins and the Zovezuv Star.
  static void ActivateEarth() { Instance().SetEarthShown(true); }
  static void DisableEarth() { Instance().SetEarthShown(false); }

  static void ShowPyramids() { Instance()._pyramids->Show(); }
  static void HidePyramids() { Instance()._pyramids->Hide(); }
  static void EnableZovezuvStar() { Instance()._merkaba->Show(); }
  static void DisableZovezuvStar() { Instance()._merkaba->Hide(); }
  static void EnableSilverEarthReflectionProbe() { Instance()._earthReflectionProbe->Show(); }
  static void DisableSilverEarthReflectionProbe() { Instance()._earthReflectionProbe->Hide(); }
  static void EnableTesseract();
  static void DisableTesseract();

  static void NestPyramidsOnEarth();
  static void ScaleInEarth();

  void ChangeSkyBox(int topGroupNumber);

  // ---- Activations

  /// Replaces the view by the record's scene and, after asking for an intention where one is
  /// needed, hands over to the media player.
  static void PlayActivation(ActivationPtr activation, bool ClearPlaylist);
  void StartActivation();
  static void PlayCurrentActivationMedia();
  static void PlayPlaylist(std::shared_ptr<Playlist> playlist);
  static void StopActivation(bool resetToEarth);

  static void ShowActivation();
  static void HideActivation();

  // ---- The Earth scan

  void ScanEarthDelay(float delay);
  void ScanEarth();
  static void ShowScanner();

  void PlayReDuzIvevu();

 private:
  void OnCreate() override;

  Routine cLoadEarth();
  void SetEarthShown(bool shown);
  /// What an activation takes the place of. The Zovezuv Star is shown either way.
  void SetEarthViewShown(bool shown);
  void AskForIntention();

  ActivationPtr _currentActivationData;  ///< Stays after the activation has stopped.
  Ref<Object> _currentActivation;
  Ref<Object> _earth;
  Ref<Object> _earthReflectionProbe;
  bool _atEarth = false;
};

}  // namespace aurelith
