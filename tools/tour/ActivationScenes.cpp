/*
 * Plays every scene of the asset bundle and photographs it, reaching each through the menu as a
 * user would. The bundle's entry names decide what is visited, and each must match a listed
 * activation, whose groups and name lead to its row. One visitor serves the whole walk, so every
 * scene is stopped before the next is chosen, and menu groups may still be open from an earlier
 * round.
 */
#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <zip.h>

#include "app/catalogue/ActivationDataLoader.h"
#include "platform/Files.h"
#include "support/Activations.h"
#include "tour/Visitor.h"

namespace tour {
namespace {

using aurelith::ActivationData;

/// Long enough for a scene to have unfolded.
constexpr float kUnfoldTime = 12;
constexpr float kScanTime = 25;

std::vector<std::string> ScenesInBundle() {
  const auto file = platform::ProgramFolder() / "assets" / "activations.android";
  // Opened only for reading, so the archive is discarded and not written back. If it cannot be
  // opened the pointer is null, the loop does not run and the list stays empty.
  const std::unique_ptr<zip_t, void (*)(zip_t*)> bundle(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                        zip_discard);
  std::vector<std::string> scenes;
  for (zip_int64_t i = 0; bundle && i < zip_get_num_entries(bundle.get(), 0); ++i) {
    scenes.push_back(std::filesystem::path(zip_get_name(bundle.get(), i, 0)).stem());
  }
  return scenes;
}

/// Taps its row in the activation menu, after the groups above it that are still folded.
void Choose(Visitor& visitor, const ActivationData& record) {
  visitor.OpenMenu("Activations");
  const std::string group = "Activations Panel/" + record.MainGroup.Text();
  const std::string subGroup = fmt::format("{}/{}/Header", group, record.SubGroup.Text());
  const std::string row = fmt::format("{}/{}/Background", group, record.Name.Text());
  // A header is tapped only while what lies below it is out of reach, as a tap on an open one
  // could fold it. With everything folded it takes three taps: group, subgroup, row. With both
  // open it takes one.
  if (!visitor.CanTap(row) && !visitor.CanTap(subGroup)) visitor.Use(group + "/Header");
  if (!visitor.CanTap(row)) visitor.Use(subGroup);
  visitor.Use(row);
}

/// Goes through whatever this activation puts before its scene.
void Begin(Visitor& visitor, const ActivationData& record) {
  // Each popup is looked for once and in this order, since answering the first may bring up the
  // second.
  if (visitor.CanTap("Popup/Set Intention")) test::SetIntention(visitor);
  if (visitor.CanTap("Popup/Activate")) {
    visitor.Photograph("popup-activate");
    visitor.Use("Popup/Activate");
  }
  if (record.Tags == "Scanner") {
    visitor.Linger(kScanTime);
    if (visitor.CanTap("PROCEED")) visitor.Use("PROCEED");
  }
}

TEST(Tour, ActivationScenes) {
  Visitor visitor;
  const auto listed = aurelith::ActivationDataLoader::Records().Listed();
  const std::vector<std::string> scenes = ScenesInBundle();
  // Without this, a missing or empty bundle would pass with nothing visited.
  ASSERT_FALSE(scenes.empty());

  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    const auto record = std::find_if(listed.begin(), listed.end(),
                                     [&](const auto& row) { return row->Scene == scene; });
    // Stops the whole test and not just this round, because the record is dereferenced next.
    ASSERT_NE(record, listed.end()) << "no activation in the menu shows it";
    Choose(visitor, **record);
    Begin(visitor, **record);
    visitor.Linger(kUnfoldTime);
    visitor.Photograph("scene-" + scene, Subject::Scene);
    EXPECT_EQ(visitor.Logged(fmt::format("Scene \"{}\"", scene)), 0) << "it has a mistake";
    visitor.Use("Media Bar/Stop");
    visitor.Linger(3);
  }
}

}  // namespace
}  // namespace tour
