/*
 * Lets settings be listed and changed by name at run time, through one table that pairs each name
 * with a pointer to its member. Listing and setting both walk that table, so they cannot disagree
 * about which names exist.
 */
#include "app/Settings.h"

#include <utility>

namespace aurelith {
namespace {

// A new field needs a row here as well, or `Names` will not list it and `Set` will refuse it.
constexpr std::pair<std::string_view, std::string Settings::*> kSettings[] = {
    {"StorageBucketUrl", &Settings::StorageBucketUrl},
    {"ConnectivityProbeUrl", &Settings::ConnectivityProbeUrl},
    {"ConnectivityProbeMarker", &Settings::ConnectivityProbeMarker},
    {"TextPanelUrl", &Settings::TextPanelUrl},
    {"ImagePanelUrl", &Settings::ImagePanelUrl},
    {"PrivacyPolicyUrl", &Settings::PrivacyPolicyUrl},
    {"StorePageUrl", &Settings::StorePageUrl},
    {"CommunityPageUrl", &Settings::CommunityPageUrl},
    {"BASE_URL", &Settings::BASE_URL},
    {"MailingListPostUrl", &Settings::MailingListPostUrl},
    {"MailingListHiddenField", &Settings::MailingListHiddenField},
    {"BetaFeedbackEmail", &Settings::BetaFeedbackEmail},
};

}  // namespace

Settings Settings::ForBucket(const std::string& url) {
  // Fields not named here keep their defaults from the struct. The paths bring their own slash, so
  // `url` should end without one.
  return {.StorageBucketUrl = url,
          .ConnectivityProbeUrl = url + "/probe.html",
          .ConnectivityProbeMarker = "aurelith-online",
          .TextPanelUrl = url + "/notice.txt",
          .ImagePanelUrl = url + "/resonance.png"};
}

std::vector<std::string_view> Settings::Names() {
  std::vector<std::string_view> names;
  // The views point at string literals, so they stay valid after the return.
  for (const auto& [name, member] : kSettings) names.push_back(name);
  return names;
}

bool Settings::Set(std::string_view name, std::string value) {
  for (const auto& [known, member] : kSettings) {
    if (known != name) continue;
    this->*member = std::move(value);
    return true;
  }
  return false;
}

}  // namespace aurelith
