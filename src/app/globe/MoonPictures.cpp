/*
 * Paints one picture of the Moon at a time into a single texture. The start routine loads the
 * map's near side, and Choose lights it for an index; before the map is there, Choose only
 * remembers the index.
 */
#include "app/globe/MoonPictures.h"

#include "app/globe/MoonFace.h"
#include "engine/render/PictureLoad.h"
#include "engine/render/Texture.h"

namespace aurelith {
namespace {

std::optional<Picture> DecodeNearSide(const std::filesystem::path& mapFile) {
  constexpr int kSide = 384;
  const std::optional<Picture> map = PictureLoad::Decode(mapFile);
  if (!map) return std::nullopt;
  return MoonNearSide(*map, kSide);
}

}  // namespace

MoonPictures::MoonPictures(std::filesystem::path mapFile)
    : _mapFile(std::move(mapFile)),
      _texture(std::make_shared<Texture>(Picture::Blank(1, 1), TextureOptions{.mipmaps = true})) {}

Routine MoonPictures::cLoadMap() {
  PictureLoad load(_mapFile, std::bind_front(DecodeNearSide, _mapFile), /*mipmaps=*/false);
  while (!load.IsDone()) co_await NextFrame{};
  _nearSide = std::move(load.Take().front());
  // Paints the choice made while loading, or index 0 if there was none.
  Choose(_index);
}

void MoonPictures::Choose(std::size_t index) {
  _index = index;
  if (_nearSide.pixels.empty()) return;
  // Index 60 gives 60 / 120 = 0.5, the full Moon.
  _texture->Replace(MoonInPhase(_nearSide, static_cast<double>(index) / (kCount - 1)));
}

}  // namespace aurelith
