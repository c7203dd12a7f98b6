#pragma once

#include "app/Engine.h"

namespace aurelith {

/// The welcome to the community programme, which leads to its web page.
class Solvarin : public Component {
 public:
  static constexpr const char* kTitle = "SOLVARIN";
  static constexpr const char* kWelcome =
      "Welcome to our Solvarin Global Lightworkers Collective.\n\nThis platform is for Healers, "
      "Lightworkers, Medicine People, and Starseeds, that would like to be involved in our "
      "collective prayer work through focused Planetary Service & Collective Prayer involving many "
      "beings from around the globe.";

  /// Shows the welcome, whose button runs `OpenURLCallback`.
  void OpenURL();
  void OpenURLCallback();
};

}  // namespace aurelith
