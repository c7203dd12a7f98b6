#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace aurelith {

/// Picks star songs and interface clicks at random. An empty list plays nothing, and so does a
/// scene without this component.
class StarSinging : public engine::Single<StarSinging> {
 public:
  std::vector<engine::SharedClip> _starSinging;
  std::vector<engine::SharedClip> _buttonConfirm;
  std::vector<engine::SharedClip> _buttonBack;

  static void PlayRandomStarSong();
  static void PlayRandomOpenButton();
  static void PlayRandomCloseButton();

  void ButtonConfirm();
  void ButtonBack();
};

}  // namespace aurelith
