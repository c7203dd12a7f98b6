#include "app/shell/MainLogic.h"
#include "engine/render/Sky.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

std::shared_ptr<const Sky> Nebulae(int seed, std::uint32_t first, std::uint32_t second,
                                   std::uint32_t cores) {
  return std::make_shared<Sky>(Sky{.nebula = Color::Hex(first),
                                   .secondNebula = Color::Hex(second),
                                   .highlight = Color::Hex(cores),
                                   .seed = seed});
}

}  // namespace

void BuildSkies() {
  MainLogic& logic = MainLogic::Instance();
  logic.Skyboxes = {
      Nebulae(1, 0x6e1630, 0x3c1450, 0xb0503c),  // Ruby
      Nebulae(2, 0x0c5660, 0x123a72, 0x2aa69c),  // Turquoise
      Nebulae(3, 0x55207e, 0x241c70, 0x9a48b0),  // Amethyst
      Nebulae(4, 0x66532c, 0x2c3358, 0xb8a070),  // Luminescence
      Nebulae(5, 0x11592f, 0x0e3c4c, 0x58a650),  // Emerald
  };
  logic._masterSkybox = Nebulae(6, 0x20268a, 0x7a4a14, 0xc0b8e0);
  Sky::SetCurrent(nullptr);
}

}  // namespace aurelith
