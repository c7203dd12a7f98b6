#pragma once

#include <filesystem>
#include <string_view>

#include "support/Rig.h"

namespace tour {

/// Where the pictures of this run go, and how large they are.
struct Album {
  std::filesystem::path folder;
  platform::PixelSize size{540, 960};

  static Album& Current();
};

enum class Subject { Screen, Scene };

/// Someone who opens the app for the first time, with a camera.
class Visitor : public test::Rig {
 public:
  explicit Visitor(test::RigOptions options = {});

  /// Lets time pass in frames that are long, but short enough for particles and trails.
  void Linger(float seconds);
  /// Taps, and waits for whatever slides in or out.
  void Use(std::string_view control);
  /// Saves the screen as `name` and ".png". A blank one is a failure.
  void Photograph(std::string_view name, Subject subject = Subject::Screen);
};

}  // namespace tour
