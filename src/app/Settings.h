#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace aurelith {

/// The addresses and texts that differ between installations. Nothing is sent to an empty address.
struct Settings {
  std::string StorageBucketUrl;
  std::string ConnectivityProbeUrl;
  std::string ConnectivityProbeMarker;
  std::string TextPanelUrl;
  std::string ImagePanelUrl;
  std::string PrivacyPolicyUrl;
  std::string StorePageUrl;  ///< The page in the store of the platform that the app runs on.
  std::string CommunityPageUrl;
  std::string BASE_URL;  ///< Where the web-form service takes responses.
  std::string MailingListPostUrl;
  std::string MailingListHiddenField = "b_hidden";
  std::string BetaFeedbackEmail = "feedback@aurelith.example";

  /// The defaults, with the feeds, the probe and the web panels served by the bucket at `url`.
  static Settings ForBucket(const std::string& url);

  static std::vector<std::string_view> Names();

  /// Sets the setting called `name`; false when there is none.
  bool Set(std::string_view name, std::string value);
};

/// Holds the settings of the running app.
class CurrentSettings : public engine::Service<CurrentSettings> {
 public:
  explicit CurrentSettings(Settings settings) : _settings(std::move(settings)) {}

  static Settings& Get() { return Current()._settings; }

 private:
  Settings _settings;
};

}  // namespace aurelith
