#pragma once

#include "scenes/Layers.h"
#include "scenes/screens/SidebarScreen.h"

/// One function for each screen, in the file of that screen. Each builds its objects, registers its
/// templates and hands its components to the managers that need them.
namespace aurelith {

/// The media player bar and the intention box above it.
void BuildMediaBar(const Layers& layers);

/// The scan button, the rings around a pyramid and the card that follows it. Needs the Earth view.
void BuildLocationScanner(const Layers& layers);

/// The full-screen scanner, its button in the top bar and the card that this drops.
void BuildScanner(const Layers& layers);

void BuildMainMenu(const Layers& layers);

void BuildLocations(const Layers& layers);
/// The playlists, their panel and the add-to-playlist popup.
void BuildPlaylists(const Layers& layers);

/// With the voice tutorial, whose steps hang on the buttons of the main menu.
void BuildInformation(const Layers& layers);

void BuildWisdomKeepers(const Layers& layers);

/// The messages button with its badge, and the card that it drops.
void BuildMessages(const Layers& layers);

/// The notice board and the resonance picture, which are filled from the web.
void BuildWebPanels(const Sidebar& sidebar);

/// The sign-up and contact forms, and the welcome to the community.
void BuildForms(const Sidebar& sidebar);

/// The developers' rows that start the messages, versions and wisdom feeds again.
void BuildFeedReloads(const Sidebar& sidebar);

/// This build's number, and the update check that goes by it.
void BuildVersionLine(Rect& settingsFooter);

/// The beta log and the thanks to the testers.
void BuildBeta(const Layers& layers);

/// Returns the column at the foot of the panel, for small print such as the build number.
Rect& BuildSettings(const Layers& layers);

void BuildMoon(const Layers& layers);
/// The activation menu, and the Dudorov Chronos and Vizeriva Riruvizav panels.
void BuildActivations(const Layers& layers);

void BuildLightPackets(const Layers& layers);

void BuildPopup();

void BuildIntro(const Layers& layers, bool skipIntro);

}  // namespace aurelith
