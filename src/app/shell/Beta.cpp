/*
 * Checks in each frame whether the thank-you popup is due, and shows it with its voice clip.
 * `OnCreate` loads the stored count of showings, which limits them across runs, while
 * `_popupPlayed` limits them within one. The shortcut shows nothing itself: it sets the timer to
 * 0, and the check in a later frame does the rest.
 */
#include "app/shell/Beta.h"

#include "app/Settings.h"
#include "app/playback/MainMediaPlayer.h"
#include "app/playback/VoiceAudioManager.h"
#include "app/shell/MainLogic.h"
#include "app/shell/PopupManager.h"
#include "engine/core/Input.h"
#include "engine/core/Outside.h"
#include "platform/StoredSettings.h"

namespace aurelith {
namespace {

constexpr int kMostShowings = 3;

constexpr const char* kThanks =
    "Thank you for being a part of the Halvren Beta Test.  We appreciate your feedback and support "
    "as we continue to bring in these Technologies from the Future.\n\nPlease send e-mails to ";

/// The thanks would cut into the voice, and would replace a half-typed form or the update notice.
bool IsQuietMoment() {
  return MainLogic::AtEarth() && MainLogic::IsEarthActive() && !MainMediaPlayer::IsPlaying() &&
         !VoiceAudioManager::IsPlaying() && !PopupManager::Instance().Owner().IsShown();
}

}  // namespace

void Beta::OnCreate() { _betaCounter = Outside::Stored().GetInt(kBetaCountKey); }

void Beta::OnUpdate() {
  // Past this point neither the timer nor the shortcut has any effect for the rest of the run.
  if (_popupPlayed || _betaCounter >= kMostShowings) return;
  if (IsDue()) ThankTheTester();
  WatchShortcut();
}

bool Beta::IsDue() const {
  if (Time::Now() <= _betaPopupTimer) return false;
  // A timer of 0 skips the wait for a quiet moment, and only a popup that awaits an answer holds
  // it back.
  return _betaPopupTimer == 0 ? !PopupManager::AwaitsAnswer() : IsQuietMoment();
}

void Beta::ThankTheTester() {
  _popupPlayed = true;
  // Only the stored count goes up; `_betaCounter` keeps the number of earlier runs.
  Outside::Stored().SetInt(kBetaCountKey, _betaCounter + 1);
  PopupManager::ShowPopup("", kThanks + CurrentSettings::Get().BetaFeedbackEmail, true);
  VoiceAudioManager::PlayAudio(_thankYouBeta);
}

void Beta::WatchShortcut() {
  if (Input::KeyDown(Key::LeftControl)) leftControl = true;
  if (Input::KeyUp(Key::LeftControl)) {
    leftControl = false;
  } else if (leftControl && Input::KeyDown(Key::E)) {
    _betaPopupTimer = 0;
  }
}

}  // namespace aurelith
