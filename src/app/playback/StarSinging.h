#pragma once

#include <vector>

#include "app/Engine.h"
#include "engine/audio/AudioClip.h"

namespace aurelith {

/// Picks star songs and interface clicks at random. An empty list plays nothing, and so does a
/// scene without this component.
class StarSinging : public Single<StarSinging> {
 public:
  std::vector<SharedClip> _starSinging;
  std::vector<SharedClip> _buttonConfirm;
  std::vector<SharedClip> _buttonBack;

  static void PlayRandomStarSong();
  static void PlayRandomOpenButton();
  static void PlayRandomCloseButton();

  void ButtonConfirm();
  void ButtonBack();
};

}  // namespace aurelith
