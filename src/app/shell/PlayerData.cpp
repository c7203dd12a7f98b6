/*
 * Keeps what has to be remembered about the user between runs and decides by it which voice clips
 * are due. OnCreate reads the stored values and works out the hours since the last login; the play
 * functions combine these with flags that last for the run. StoreLoginTime writes the time that a
 * later OnCreate measures from.
 */
#include "app/shell/PlayerData.h"

#include "app/playback/VoiceAudioManager.h"
#include "engine/core/Outside.h"
#include "engine/core/Random.h"
#include "platform/Culture.h"
#include "platform/Device.h"
#include "platform/StoredSettings.h"
#include "platform/Text.h"

namespace aurelith {

using platform::DateTime;

namespace {

constexpr double kReminderAfterHours = 24;

/// What a draw from 0 to 1 has to exceed for each further greeting.
constexpr float kSecondGreetingThreshold = 0.7f;
constexpr float kThirdGreetingThreshold = 0.9f;

bool IsGreetingDue(int greetingsSoFar) {
  switch (greetingsSoFar) {
    case 0: return true;
    case 1: return Random::Float(0, 1) > kSecondGreetingThreshold;
    case 2: return Random::Float(0, 1) > kThirdGreetingThreshold;
    default: return false;
  }
}

/// In local time. The start of the year 1 when no valid time is stored.
DateTime LastLoginTime() {
  const std::string text = Outside::Stored().GetText(PlayerData::kLastLoginTimeKey, "0");
  // Text that is not a number is treated like a missing entry and becomes 0.
  const std::int64_t binary = platform::ParseInt64(text).value_or(0);
  const std::optional<DateTime> time = DateTime::FromBinary(binary);
  if (!time) return {};
  // A local time carries its mark in the top bits of the stored number, which makes it negative,
  // and is converted back to local time here.
  const bool markedLocal = binary < 0;
  return markedLocal ? Outside::Culture().ToLocal(*time) : *time;
}

}  // namespace

void PlayerData::OnCreate() {
  const platform::Culture& culture = Outside::Culture();
  _submittedInfo = Outside::Stored().GetInt(kSubmittedInfoKey) == 1;

  const DateTime now = culture.ToLocal(Outside::Device().UtcNow());
  // Both sides are in local time. With nothing stored the difference is some two thousand years,
  // so the reminder counts as due on a first run.
  const platform::TimeSpan away = now - LastLoginTime();
  _hoursDifferenceSinceLastLogin = away.TotalHours();
  Log::Info("difference:{}   in totalHrs{}", away.ToString(),
            culture.FormatNumber(away.TotalHours()));
  Log::Info("Login Time :{} {}", culture.FormatDateTime(now, "HH:mm dd MMMM, yyyy"),
            culture.FormatDateTime(now));

  _tyvraCountsInt = Outside::Stored().GetInt(kTyvraCountsKey);
}

void PlayerData::PlayPleaseRunFrequencies() {
  PlayerData& self = Instance();
  Log::Info("{}", Outside::Culture().FormatNumber(self._hoursDifferenceSinceLastLogin));
  if (self._playedPleaseRunFrequencies) return;
  // Exactly 24 hours is not enough, 24.5 is. The flag below is set only when the clip has played.
  if (self._hoursDifferenceSinceLastLogin <= kReminderAfterHours) return;
  VoiceAudioManager::PlayAudio("PleaseRunFrequenciesBeforePyramids", 0);
  self._playedPleaseRunFrequencies = true;
}

bool PlayerData::PlayReDuzIvevu() {
  // Sets the flag and tests its old value in one step, so only the first call gets past this line.
  if (std::exchange(Instance()._playedReDuzIvevu, true)) return false;
  VoiceAudioManager::PlayAudio("ReDUZIVEVUCLIP", 0);
  return true;
}

void PlayerData::SetSubmittedInfo(int value) {
  Outside::Stored().SetInt(kSubmittedInfoKey, value);
  // Raised whatever the value, although OnCreate takes only 1 to mean submitted.
  Instance()._formSubmittedEvent.RaiseOnce();
}

void PlayerData::AddSubmittedCallback(Action action) {
  Instance()._formSubmittedEvent.Add(std::move(action));
}

bool PlayerData::PlayMeetTyvra() {
  if (!IsGreetingDue(_tyvraCountsInt)) return false;
  // Counted and saved before the clip starts, so the greeting still counts if the app is closed
  // while it plays.
  Outside::Stored().SetInt(kTyvraCountsKey, ++_tyvraCountsInt);
  Outside::Stored().Save();
  VoiceAudioManager::PlayAudio("MeetTyvra", 0);
  return true;
}

void PlayerData::StoreLoginTime() {
  // Stored in the local form, the one that LastLoginTime recognises by its sign.
  const std::int64_t binary = Outside::Device().UtcNow().ToLocalBinary();
  Outside::Stored().SetText(kLastLoginTimeKey, std::to_string(binary));
}

}  // namespace aurelith
