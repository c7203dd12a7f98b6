/*
 * Runs the opening of the app as routines that hand control from one to the next. The image fades
 * in while the Earth scene loads, a prompt follows, and the tap starts the fade-out, the cube
 * sequence and the hand-over to MainLogic and MasterUI. Two flags hold the steps in order:
 * _loading decides whether a tap counts, and _earthLoaded keeps the hand-over back until the scene
 * has arrived. The skipping path waits for the same flag but leaves out the tap and the cube
 * sequence.
 */
#include "app/shell/IntroManager.h"

#include "app/catalogue/ActivationDataLoader.h"
#include "app/feeds/NotificationManager.h"
#include "app/feeds/VersionManager.h"
#include "app/feeds/WisdomKeepersDatabase.h"
#include "app/globe/CameraControl.h"
#include "app/playback/StarSinging.h"
#include "app/playback/VoiceAudioManager.h"
#include "app/pyramids/PyramidDataLoader.h"
#include "app/shell/MainLogic.h"
#include "app/shell/MasterUI.h"
#include "app/visuals/CubeIntroAnimation.h"
#include "engine/ui/Text.h"

namespace aurelith {
namespace {

constexpr float kFadeTime = 0.333f;
constexpr float kTimeBeforePrompt = 3;
constexpr float kTimeBeforeVoice = 0.5f;
constexpr float kTimeBeforeHandOver = 2;
constexpr float kLoadPollTime = 0.1f;
constexpr float kHandOverDistance = 333;
constexpr float kHandOverZoomTime = 6.77f;

}  // namespace

void IntroManager::OnStart() {
  // Cleared before either routine calls LoadEarth, which sets it again even when the scene is
  // already there.
  _earthLoaded = false;
  StartRoutine(_skipIntro ? cSkipIntro() : cIntro());
}

Routine IntroManager::cIntro() {
  _halvrenMark->color.a = 0;
  _tapToActivate->color.a = 0;
  _loading = true;
  StartRoutine(cFadeImage(*_aurelithImage, 0, 1));
  MainLogic::LoadEarth();
  co_await Seconds{kTimeBeforePrompt};
  co_await cFadeText(*_tapToActivate, 0, 1);
  // From here on StepIntroForward accepts the tap.
  _loading = false;
}

Routine IntroManager::cSkipIntro() {
  MainLogic::LoadEarth();
  while (!_earthLoaded) co_await Seconds{kLoadPollTime};
  Owner().Hide();
  MainLogic::IntroOver();
  MasterUI::IntroOver();
  _cube->IntroOver();
}

void IntroManager::StepIntroForward() {
  if (_loading) return;
  StarSinging::PlayRandomOpenButton();
  StartRoutine(cFadeOut());
  // Shuts the gate again, so a second tap cannot start another fade-out and hand over twice.
  _loading = true;
}

Routine IntroManager::cFadeOut() {
  StartRoutine(cFadeImage(*_aurelithImage, 1, 0));
  StartRoutine(cFadeText(*_tapToActivate, 1, 0));
  co_await Seconds{kTimeBeforeVoice};
  // The cube reveals the globe, so on a slow device it spins on until that is there.
  co_await Until([this] { return _earthLoaded; });
  VoiceAudioManager::PlayAudio(_TevixClip, 0);
  co_await _cube->cSpeedUpExplode();
  _ui->Hide();
  co_await Seconds{kTimeBeforeHandOver};

  CameraControl::ZoomIn(kHandOverDistance, kHandOverZoomTime, 0);
  StarSinging::PlayRandomStarSong();
  // Shows the globe and so needs the loaded scene, which the wait above has made sure of.
  MainLogic::IntroOver();
  MasterUI::IntroOver();
  StartFeeds();
}

void IntroManager::StartFeeds() {
  ActivationDataLoader::Instance().UpdateData();
  PyramidDataLoader::Instance().UpdateData();
  NotificationManager::Instance().UpdateData();
  VersionManager::Instance().UpdateData();
  WisdomKeepersDatabase::Instance().LoadMessages();
}

Routine IntroManager::cFadeImage(Graphic& image, float startAlpha, float endAlpha) {
  co_await EachFrameFor(kFadeTime, [&](float t) { image.color.a = Lerp(startAlpha, endAlpha, t); });
  // Settles on the exact end value, whatever t the last frame passed.
  image.color.a = endAlpha;
}

Routine IntroManager::cFadeText(Text& text, float startAlpha, float endAlpha) {
  return cFadeImage(text, startAlpha, endAlpha);
}

}  // namespace aurelith
