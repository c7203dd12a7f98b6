#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "support/Rig.h"

namespace test {

/// The header of a catalogue whose rows are as short as a menu allows.
inline constexpr const char* kShortCatalogueHeader =
    "Name,Subtext,MainGroup,SubGroup,Type,Audio,Scene,frequencyDone\n";

/// A rig whose server holds `table` as the catalogue.
inline RigOptions WithCatalogue(std::string table, StageOptions stage = {}) {
  return {.stage = std::move(stage),
          .prepare = [table = std::move(table)](TestServer& server, aurelith::Settings&) {
            server.Answer("/ActivationsNew.csv", table);
          }};
}

/// Opens the activation menu and taps its way down: groups that are folded, and then perhaps a row.
inline void TapActivation(Rig& rig, std::initializer_list<std::string_view> path) {
  rig.OpenMenu("Activations");
  for (const std::string_view name : path) {
    const std::string control = "Activations Panel/" + std::string(name);
    rig.Tap(rig.CanTap(control + "/Header") ? control + "/Header" : control);
    rig.Settle();
  }
}

/// Answers the prompt that is showing.
inline void SetIntention(Rig& rig, const std::string& intention = "") {
  if (!intention.empty()) rig.Type(intention);
  rig.Tap("Set Intention");
  rig.Settle();
}

/// Sits out a voice-over in long frames; false when no tone follows within a minute.
[[nodiscard]] inline bool AwaitTone(Rig& rig) {
  constexpr float kLongFrame = 0.25f;
  for (float time = 0; time < 60 && rig.Tone().empty(); time += kLongFrame) rig.Frame(kLongFrame);
  return !rig.Tone().empty();
}

}  // namespace test
