/*
 * Holds a picture and the range of rows that the graphics device still needs. Pixels arrive at
 * once or from a `PictureLoad`, which stays in `_decoding` until `WaitForDecoding` takes its
 * result and passes it to `Replace`. `Write` patches rows in place and widens the range.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/PictureLoad.h"
#include "engine/render/gl/TextureCache.h"

namespace engine {

namespace {

std::optional<Picture> DecodeGlobeMap(const std::filesystem::path& day,
                                      const std::filesystem::path& night) {
  std::optional<Picture> map = PictureLoad::Decode(day);
  const std::optional<Picture> lights = PictureLoad::Decode(night);
  // The loop below walks both maps with one index, so their sizes must agree.
  if (!map || !lights || lights->width != map->width || lights->height != map->height)
    return std::nullopt;
  // Red light of 200 becomes an alpha of 55; unlit places stay at 255.
  for (std::size_t red = 0; red < map->pixels.size(); red += 4)
    map->pixels[red + 3] = 255 - lights->pixels[red];
  return map;
}

}  // namespace

Texture::Texture(Picture picture, TextureOptions options) : _options(options) {
  Replace(std::move(picture));
}

Texture::Texture(const std::filesystem::path& file, std::function<std::optional<Picture>()> decode,
                 TextureOptions options)
    : _options(options), _streaming(true) {
  _decoding = std::make_unique<PictureLoad>(file, std::move(decode), options.mipmaps);
  if (TextureCache::Exists()) TextureCache::Current().Prefetch(*this);
}

// Defined here, where `PictureLoad` is complete, as the `unique_ptr` needs that to delete it.
Texture::~Texture() = default;

void Texture::Write(int x, int y, const Picture& patch) {
  if (x < 0 || y < 0 || x + patch.width > Width() || y + patch.height > Height() ||
      patch.channels != _picture.channels || _picture.pixels.empty()) {
    throw std::out_of_range("the patch does not fit the texture");
  }
  for (int row = 0; row < patch.height; ++row) {
    std::copy_n(patch.pixels.data() + patch.Offset(0, row), patch.Offset(0, 1),
                _picture.pixels.data() + _picture.Offset(x, y + row));
  }
  MarkStale(y, y + patch.height);
}

void Texture::Replace(Picture picture) {
  // Checked before anything is assigned, so a throw leaves the old picture in place.
  if (picture.pixels.empty() || picture.pixels.size() != picture.Offset(0, picture.height)) {
    throw std::invalid_argument("the pixels do not fill the picture");
  }
  _picture = std::move(picture);
  _staleFrom = 0;
  _staleTo = Height();
}

// Without a texture cache there is no upload to wait for, and decoding alone suffices.
bool Texture::IsReady() { return IsDecoded() && !(_streaming && TextureCache::Exists()); }

void Texture::WaitForDecoding() {
  if (!_decoding) return;
  // The first level is the picture itself and the rest are its mipmaps.
  std::vector<Picture> levels = std::exchange(_decoding, nullptr)->Take();
  Replace(std::move(levels.front()));
  levels.erase(levels.begin());
  _mipmaps = std::move(levels);
}

bool Texture::IsDecoded() {
  // Asking `IsDone` first keeps this from blocking on the other thread.
  if (_decoding && _decoding->IsDone()) WaitForDecoding();
  return !_decoding;
}

void Texture::MarkStale(int firstRow, int endRow) {
  // Equal ends mean that nothing is stale, so old bounds must not be merged. Otherwise the range
  // grows to span both: rows 2 to 4 and then 10 to 12 give 2 to 12.
  const bool fresh = _staleFrom == _staleTo;
  _staleFrom = fresh ? firstRow : std::min(_staleFrom, firstRow);
  _staleTo = fresh ? endRow : std::max(_staleTo, endRow);
}

std::shared_ptr<Texture> LoadGlobeMapAsync(const std::filesystem::path& day,
                                           const std::filesystem::path& night) {
  return std::make_shared<Texture>(
      day, [day, night] { return DecodeGlobeMap(day, night); }, kMapOptions);
}

}  // namespace engine
