#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Engine.h"
#include "app/catalogue/ActivationSO.h"
#include "app/catalogue/Catalogue.h"
#include "app/catalogue/RemoteFeedLoader.h"

namespace engine {
class ComponentRegistry;
class SceneBundle;
}  // namespace engine

namespace aurelith {

/// The app's one catalogue: keeps its feed, builds the activation menu from it, answers the
/// playlists and the scanners, and makes the activations' scenes.
class ActivationDataLoader : public Single<ActivationDataLoader, RemoteFeedLoader> {
 public:
  static constexpr const char* DataText_Release = "Activations";
  static constexpr const char* DataText_Beta = "ActivationsBeta";
  static constexpr const char* DataFormat = ".csv";

  /// Opens the scene bundle at creation. Nothing else does.
  bool priotizeLocalAssetBundle = true;
  /// Also lists the rows marked `quenorBuildOnly`.
  bool quenorVersion = false;
  Ref<Object> _frequenciesContent;  ///< Where the menu is built.
  /// What the bundle's scenes may carry.
  std::shared_ptr<const ComponentRegistry> _sceneComponents;
  /// The slot that the menu's rows share with the add-to-playlist popup.
  const std::shared_ptr<ActivationSO> _addToPlaylistSlot = std::make_shared<ActivationSO>();
  /// Raised after each build of the menu, with the records that it lists.
  Event<const ActivationList&> _menuBuilt;

  // ---- The feed

  void UpdateData() { DownloadUpdateData1(); }

  // For developers. The beta name changes only the log; the last two refresh without the wait.
  void DownloadUpdateData1() { cDownloadUpdateData1(DataText_Release, DataFormat); }
  void DownloadUpdateBetaData1() { cDownloadUpdateData1(DataText_Beta, DataFormat); }
  void DownloadUpdateData() { cDownloadUpdateData(DataText_Release, DataFormat); }
  void DownloadUpdateBetaData() { cDownloadUpdateData(DataText_Beta, DataFormat); }

  // The feed's steps with the wait before the refresh, and without. The names are only logged.
  void cDownloadUpdateData1(const std::string& fileName, const std::string& format);
  void cDownloadUpdateData(const std::string& fileName, const std::string& format);

  /// Parses the working copy, if there is one. Throws at a row that cannot be read.
  void UpdateActivationsFromSavedData();

  // ---- The records

  /// All lists are empty until the first parse.
  static const Catalogue& Records() { return Instance()._catalogue; }

  /// The first record of exactly that name, or none.
  static ActivationPtr GetActivationDataFromName(std::string_view activationName);

  // A random candidate of the full-screen scanner, and of the location scanner. An empty list gives
  // the index 0, and an index without an entry throws.
  static int DezevozAIFrequencyIndex();
  static ActivationPtr DezevozFrequencyByIndex(int index);
  static int RandomLocationAIFrequencyIndex();
  static ActivationPtr LocationFrequencyByIndex(int index);

  // ---- The menu

  void PopulateUI();
  void PopulateActivations(Object& contentGroup, const ActivationList& activationDatas,
                           bool clearOldData);

  // ---- The scenes

  void LoadAssetBundleLocal();
  void UnloadAssetBundles() { activationAssetBundle.reset(); }
  /// A new instance at the top level. A scene that is missing is logged and gives null.
  Object* LoadActivationFromAssetBundle(const std::string& activationName);

  /// For developers: writes every voice-over's clip name and text to
  /// "TevixAssetSync/Data/ActivationVoiceText.txt" beside the assets folder.
  void WriteVoiceFile() const;

 private:
  void OnCreate() override;
  void OnDestroy() override { UnloadAssetBundles(); }

  Feed DefaultFeed() const override;
  void ParseFeed(const Feed& feed) override;

  Catalogue _catalogue;
  std::vector<std::string> _subGroupNames;
  std::shared_ptr<SceneBundle> activationAssetBundle;
};

}  // namespace aurelith
