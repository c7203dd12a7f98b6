#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "platform/Text.h"
#include "support/Rig.h"

namespace test {

/// A rig whose catalogue has that many candidates for both scanners, at most five, beside "Low
/// Tide" and the "Scanner" activation "Quiet Cocoon". Every scene is "TidePool".
inline RigOptions WithCandidates(int count, bool podIsCandidate = false) {
  std::string table = "Name,Audio,Scene,Tags,SubGroup,DezevozScanner,LocationScanner\n";
  const auto addRow = [&table](std::string name, const char* tags, bool candidate) {
    std::string audio = name;
    std::erase(audio, ' ');
    table += fmt::format("{0},Tones/{1},TidePool,{2},Starseed Harmonization,{3},{3}\n", name, audio,
                         tags, candidate ? "x" : "");
  };
  constexpr std::array kNames{"Ember", "Red Earth", "Still Water", "Open Sky", "Hearth Light"};
  for (int i = 0; i < count; ++i) addRow(kNames.at(i), "", true);
  addRow("Low Tide", "", false);
  addRow("Quiet Cocoon", "Scanner", podIsCandidate);
  return {.prepare = [table](TestServer& server, aurelith::Settings&) {
    server.Answer("/ActivationsNew.csv", table);
  }};
}

/// The names that a scanner's list shows, from the top.
inline std::vector<std::string> Listed(const engine::Text& list) {
  std::vector<std::string> names;
  for (const auto line : platform::Split(list.GetText(), '\n')) {
    if (!line.empty()) names.emplace_back(line);
  }
  return names;
}

}  // namespace test
