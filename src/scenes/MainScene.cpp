#include "scenes/MainScene.h"

#include "app/catalogue/ActivationDataLoader.h"
#include "app/feeds/NotificationManager.h"
#include "app/feeds/VersionManager.h"
#include "app/feeds/WisdomKeepersDatabase.h"
#include "app/shell/AppSettings.h"
#include "app/shell/MainLogic.h"
#include "app/shell/MasterUI.h"
#include "app/shell/PlayerData.h"
#include "app/shell/ResolutionHelper.h"
#include "app/shell/vantorLogger.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Outside.h"
#include "platform/Device.h"
#include "scenes/SceneComponents.h"
#include "scenes/Sounds.h"
#include "scenes/screens/Screens.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

void BuildManagers() {
  Object& managers = Object::Create("Managers");
  managers.Add<vantorLogger>();
  managers.Add<AppSettings>();
  // The command line chose at first; after a restart, whatever the user has chosen since.
  managers.Add<ResolutionHelper>().IsFullscreen = Outside::Device().IsFullscreen();
  managers.Add<PlayerData>();
  auto& catalogue = managers.Add<ActivationDataLoader>();
  catalogue._sceneComponents = SceneComponents();
  managers.Add<NotificationManager>();
  managers.Add<VersionManager>();
  managers.Add<WisdomKeepersDatabase>();
  managers.Add<MainLogic>()._activationDataLoader = catalogue;
  managers.Add<MasterUI>();
}

void BuildMainScene(const LaunchOptions& options) {
  BuildManagers();
  BuildSounds();

  BuildCameraRig();
  BuildSkies();
  BuildEarthView();

  const Layers layers = BuildLayers();
  BuildMediaBar(layers);
  BuildLocationScanner(layers);
  BuildScanner(layers);
  BuildMainMenu(layers);
  BuildLocations(layers);
  BuildPlaylists(layers);
  BuildInformation(layers);
  BuildWisdomKeepers(layers);
  BuildMessages(layers);
  // After the other buttons of the top bar, so that its own is the right-most.
  const Sidebar sidebar = BuildSidebar(layers);
  BuildWebPanels(sidebar);
  BuildForms(sidebar);
  BuildFeedReloads(sidebar);
  BuildVersionLine(BuildSettings(layers));
  BuildBeta(layers);
  BuildMoon(layers);
  BuildActivations(layers);
  BuildLightPackets(layers);
  BuildPopup();

  // Last, so that its first frame has the last word on the pinch zoom.
  BuildIntro(layers, options.skipIntro);
}

}  // namespace

void OpenMainScene(const LaunchOptions& options) {
  Scenes::Open({.main = [options] { BuildMainScene(options); }, .additional = {LoadEarthScene}});
}

}  // namespace aurelith
