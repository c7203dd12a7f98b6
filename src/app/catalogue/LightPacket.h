#pragma once

#include <string>

#include "app/Engine.h"
#include "engine/audio/AudioClip.h"

namespace aurelith {

/// What the light-packet panel tells about one packet. Those that play are catalogue records.
struct LightPacket {
  std::string _buttonText;  ///< The row's label and the popup's title.
  std::string _informationText;
  // The panel plays nothing and makes no scene, so it reads none of these.
  SharedClip _audio{};
  SharedClip _voice{};
  Template _PacketPrefab{};
};

}  // namespace aurelith
