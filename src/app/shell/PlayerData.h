#pragma once

#include "app/Engine.h"

namespace aurelith {

using FormSubmittedEvent = Event<>;

/// The little that the app remembers about its user, and the rare voice lines that depend on it.
class PlayerData : public Single<PlayerData> {
 public:
  static constexpr const char* kSubmittedInfoKey = "submittedInfo";
  static constexpr const char* kLastLoginTimeKey = "LastLoginTime";
  static constexpr const char* kTyvraCountsKey = "TyvraCounts";

  /// Whether the sign-up form had been sent when the app started. It keeps that value for the run.
  static inline bool _submittedInfo = false;

  /// Offers the voice guide's greeting: certain the first time, then ever less likely, and at most
  /// three times in the app's life. True when it played.
  static bool sPlayMeetTyvra() { return Instance().PlayMeetTyvra(); }

  /// Plays the reminder, once in a run, for a user who has been away for more than a day.
  static void PlayPleaseRunFrequencies();

  /// Plays its line once in a run. True when it played.
  static bool PlayReDuzIvevu();

  /// Stores `value` and runs the waiting callbacks, each of them once.
  static void SetSubmittedInfo(int value);
  static void AddSubmittedCallback(Action action);

 private:
  void OnCreate() override;
  void OnPause(bool /*paused*/) override { StoreLoginTime(); }
  void OnQuit() override { StoreLoginTime(); }

  bool PlayMeetTyvra();
  static void StoreLoginTime();

  FormSubmittedEvent _formSubmittedEvent;
  int _tyvraCountsInt = 0;
  double _hoursDifferenceSinceLastLogin = 0;
  bool _playedPleaseRunFrequencies = false;
  bool _playedReDuzIvevu = false;
};

}  // namespace aurelith
