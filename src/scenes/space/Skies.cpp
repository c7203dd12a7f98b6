/*
 * Makes the skies from small palettes of colours. Five go to the main logic as a list and one as
 * the master sky, while the opening sky is made current at once and is not stored there. The main
 * logic has to exist before BuildSkies is called.
 */
#include "app/shell/MainLogic.h"
#include "engine/render/Sky.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

/// The colours of a sky, as 0xRRGGBB.
struct Palette {
  std::uint32_t space;
  std::uint32_t clouds;
  std::uint32_t otherClouds;
  std::uint32_t cores;
};

// Values are given by position, in the order of the fields: space, clouds, other clouds, cores.
constexpr Palette kOpening{0x03040b, 0x0a1c46, 0x1e1250, 0x0e3048};
constexpr Palette kRuby{0x0a0307, 0x6e1229, 0x360c3c, 0xa8442c};
constexpr Palette kTurquoise{0x02080d, 0x06424a, 0x08264e, 0x146862};
constexpr Palette kAmethyst{0x07040f, 0x521c7e, 0x221664, 0x8a3ca0};
constexpr Palette kLuminescence{0x090706, 0x463010, 0x2a1e18, 0x6a5630};
constexpr Palette kEmerald{0x020906, 0x0e5428, 0x12361c, 0x509a3c};
constexpr Palette kMaster{0x040514, 0x142284, 0x4e3410, 0x6870a8};

std::shared_ptr<const Sky> MakeSky(const Palette& palette, int seed, float stars) {
  return std::make_shared<Sky>(Sky{.space = Color::Hex(palette.space),
                                   .nebula = Color::Hex(palette.clouds),
                                   .secondNebula = Color::Hex(palette.otherClouds),
                                   .highlight = Color::Hex(palette.cores),
                                   .seed = seed,
                                   .stars = stars});
}

}  // namespace

void BuildSkies() {
  MainLogic& logic = MainLogic::Instance();
  // The position in this list is what tells the skies apart later, so a new one should not be put
  // in between without care for that. Each sky has a seed of its own, from 0 for the opening to 6
  // for the master, so that they differ in more than colour.
  logic.Skyboxes = {MakeSky(kRuby, 1, 0.4f), MakeSky(kTurquoise, 2, 0.55f),
                    MakeSky(kAmethyst, 3, 0.7f), MakeSky(kLuminescence, 4, 0.85f),
                    MakeSky(kEmerald, 5, 0.5f)};
  // Has the highest star value of all, 1 against 0.85 at most in the list.
  logic._masterSkybox = MakeSky(kMaster, 6, 1);
  Sky::SetCurrent(MakeSky(kOpening, 0, 0.5f));
}

}  // namespace aurelith
