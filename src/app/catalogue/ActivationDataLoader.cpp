/*
 * Keeps the activation catalogue in step with its saved feed and builds the menu from it. When a
 * feed is to be parsed, the working copy is read into the catalogue, the menu is rebuilt from the
 * listed records, and listeners are told. Look-ups for scanners and playlists read the same
 * catalogue. Scenes take a separate path, through a bundle that must be opened before any can be
 * made.
 */
#include "app/catalogue/ActivationDataLoader.h"

#include "app/catalogue/ActivationGroup.h"
#include "app/catalogue/ActivationMenuTree.h"
#include "app/catalogue/CatalogueFeed.h"
#include "engine/assets/SceneBundle.h"
#include "engine/assets/Templates.h"
#include "engine/core/Outside.h"
#include "engine/core/Random.h"
#include "engine/ui/Rect.h"
#include "platform/Files.h"

namespace aurelith {
namespace {

int RandomIndex(const ActivationList& list) {
  // The 0 for an empty list is no valid index: passing it on to the matching `ByIndex` method
  // throws.
  return list.empty() ? 0 : Random::Int(0, static_cast<int>(list.size()));
}

ActivationGroup& MakeGroup(Object& parent, const ActivationMenuTree::Group& content) {
  auto& group = Templates::Load(ActivationGroup::kTemplate).Instantiate<ActivationGroup>(&parent);
  group.Owner().SetName(content.name);
  group._activationGroupName = content.name;
  group._activationData = content.activations;
  return group;
}

}  // namespace

void ActivationDataLoader::OnCreate() {
  // Without this, scene requests log an error and give null until `LoadAssetBundleLocal` is
  // called.
  if (priotizeLocalAssetBundle) LoadAssetBundleLocal();
}

// ---- The feed

void ActivationDataLoader::cDownloadUpdateData1(const std::string& fileName,
                                                const std::string& format) {
  StartFeed(CatalogueFeed(fileName, format));
}

void ActivationDataLoader::cDownloadUpdateData(const std::string& fileName,
                                               const std::string& format) {
  StartFeed(ShortCatalogueFeed(fileName, format));
}

Feed ActivationDataLoader::DefaultFeed() const {
  return CatalogueFeed(DataText_Release, DataFormat);
}

void ActivationDataLoader::ParseFeed(const Feed& /*feed*/) {
  // The records must be parsed before the menu is built from them. The feed argument is not
  // needed, because the text is read from the working copy.
  UpdateActivationsFromSavedData();
  PopulateUI();
}

void ActivationDataLoader::UpdateActivationsFromSavedData() {
  // Without a working copy the catalogue keeps what it had, and `PopulateUI` then rebuilds the
  // menu from those records.
  if (const auto table = ReadWorkingCopy(kCatalogueFile)) _catalogue.Parse(*table, quenorVersion);
}

// ---- The records

ActivationPtr ActivationDataLoader::GetActivationDataFromName(std::string_view activationName) {
  return Records().GetActivationDataFromName(activationName);
}

int ActivationDataLoader::DezevozAIFrequencyIndex() {
  return RandomIndex(Records()._dezevozScannerActivations);
}

ActivationPtr ActivationDataLoader::DezevozFrequencyByIndex(int index) {
  // `at` checks the range, and a negative index turns into a huge unsigned one, so that throws as
  // well.
  return Records()._dezevozScannerActivations.at(index);
}

int ActivationDataLoader::RandomLocationAIFrequencyIndex() {
  return RandomIndex(Records()._earthScannerActivations);
}

ActivationPtr ActivationDataLoader::LocationFrequencyByIndex(int index) {
  return Records()._earthScannerActivations.at(index);
}

// ---- The menu

void ActivationDataLoader::PopulateUI() {
  const ActivationList listed = _catalogue.Listed();
  PopulateActivations(*_frequenciesContent, listed, /*clearOldData=*/true);
  // Comes last, so that listeners find the new menu in place.
  _menuBuilt.Raise(listed);
}

void ActivationDataLoader::PopulateActivations(Object& contentGroup,
                                               const ActivationList& activationDatas,
                                               bool clearOldData) {
  // When this is skipped, the new groups join the old ones, yet `_subGroupNames` is still replaced
  // by the names of the new records alone.
  if (clearOldData) contentGroup.DestroyChildren();
  ActivationMenuTree tree = BuildMenuTree(activationDatas);
  _subGroupNames = std::move(tree.subGroupNames);

  // In an open panel a group would otherwise come to life before it has its title and records.
  Build([&] {
    for (const ActivationMenuTree::Group& topGroup : tree.topGroups) {
      ActivationGroup& top = MakeGroup(contentGroup, topGroup);
      for (const ActivationMenuTree::Group& subGroup : topGroup.subGroups) {
        // A subgroup hangs in the body of its top group, not beside it, and the top group also
        // keeps a reference to it. The tree is two levels deep, so an indentation of 1 is enough.
        ActivationGroup& sub = MakeGroup(top._body->Owner(), subGroup);
        sub._indentation = 1;
        top._subActivationGroups.emplace_back(sub);
      }
    }
  });
}

// ---- The scenes

void ActivationDataLoader::LoadAssetBundleLocal() {
  const std::filesystem::path file = Outside::AssetsFolder() / "activations.android";
  // Replaces the pointer to any bundle opened earlier. The registry is passed on here, so
  // `_sceneComponents` has to be set before this runs.
  activationAssetBundle = std::make_shared<SceneBundle>(file, _sceneComponents);
  Log::Info("{}", file.string());
}

Object* ActivationDataLoader::LoadActivationFromAssetBundle(const std::string& activationName) {
  if (!activationAssetBundle) {
    Log::Error("Scene \"{}\": no bundle is open", activationName);
    return nullptr;
  }
  Log::Info("loading {} from bundle {}", activationName, activationAssetBundle->Name());
  return activationAssetBundle->Instantiate(activationName);
}

void ActivationDataLoader::WriteVoiceFile() const {
  std::string text;
  for (int index = 0; const ActivationPtr& record : _catalogue._activationData) {
    // The logged number counts all records, including those skipped below, so it is the position
    // in the catalogue and not in the written file.
    Log::Info("{} {}", record->Voice.Text(), index++);
    if (record->Voice.IsEmpty() || record->Voice == "Null") continue;
    // A record named "Dawn" with the voice text "Breathe" becomes the line
    // "Dawn_voiceText:Breathe".
    text += fmt::format("{}_voiceText:{}\n", record->Name.Text(), record->Voice.Text());
  }
  const std::filesystem::path folder = Outside::AssetsFolder() / ".." / "TevixAssetSync" / "Data";
  // Creates whatever folders are lacking and accepts those that exist. The file is written even
  // when no record has a voice text, and is then empty.
  std::filesystem::create_directories(folder);
  platform::WriteFileAtomically(folder / "ActivationVoiceText.txt", text);
}

}  // namespace aurelith
