/*
 * Shows the community welcome in a popup and, once its button is pressed, opens the community
 * page.
 */
#include "app/forms/Solvarin.h"

#include "app/Settings.h"
#include "app/shell/PopupManager.h"
#include "app/shell/WebPage.h"

namespace aurelith {

void Solvarin::OpenURL() {
  PopupManager::ShowPopupWithCallback(kTitle, kWelcome, "Sign E-mail List",
                                      Bind(*this, &Solvarin::OpenURLCallback),
                                      PopupManager::ButtonLayout::Horizontal, true);
}

// The address is read from the settings at the press, not when the popup opens.
void Solvarin::OpenURLCallback() { OpenWebPage(CurrentSettings::Get().CommunityPageUrl); }

}  // namespace aurelith
