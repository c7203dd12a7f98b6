#pragma once

#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Service.h"

namespace engine {

/// The app's scenes by build index: 0 is the main scene, the others are loaded on top of it.
class Scenes : public Service<Scenes> {
 public:
  struct Recipes {
    /// Makes the objects of scene 0.
    std::function<void()> main;
    /// Scenes 1 and up. Each waits for what it needs, without stalling a frame, and then makes its
    /// objects within `Build`.
    std::vector<std::function<Routine()>> additional;
  };

  /// The main scene is loaded at the start of the next frame.
  static void Open(Recipes recipes);

  /// At the start of the next frame, replaces every object by a fresh main scene.
  static void ReloadMain() { Current()._loadRequested = true; }

  /// Adds the scene of that index, 1 or more, and ends when it is there.
  static Routine LoadAdditive(std::size_t index);

  void LoadIfRequested();

 private:
  Recipes _recipes;
  bool _loadRequested = false;
};

}  // namespace engine
