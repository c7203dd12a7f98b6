#include "engine/render/Texture.h"

#include <algorithm>
#include <future>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/gl/TextureCache.h"
#include "platform/Files.h"

namespace engine {

struct Texture::Decoding {
  std::filesystem::path file;
  std::future<std::optional<Picture>> result;
};

Texture::Texture(Picture picture, TextureOptions options) : _options(options) {
  Replace(std::move(picture));
}

Texture::Texture(const std::filesystem::path& file, TextureOptions options)
    : _options(options), _streaming(true) {
  const auto decode = [file] { return Picture::Decode(platform::ReadFile(file).value_or("")); };
  _decoding = std::make_unique<Decoding>(Decoding{file, std::async(std::launch::async, decode)});
  if (TextureCache::Exists()) TextureCache::Current().Prefetch(*this);
}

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
  if (picture.pixels.empty() || picture.pixels.size() != picture.Offset(0, picture.height)) {
    throw std::invalid_argument("the pixels do not fill the picture");
  }
  _picture = std::move(picture);
  _staleFrom = 0;
  _staleTo = Height();
}

bool Texture::IsReady() { return IsDecoded() && !(_streaming && TextureCache::Exists()); }

void Texture::WaitForDecoding() {
  if (_decoding) _decoding->result.wait();
  IsDecoded();
}

bool Texture::IsDecoded() {
  if (!_decoding) return true;
  if (_decoding->result.wait_for(std::chrono::seconds{0}) != std::future_status::ready) {
    return false;
  }
  const auto decoding = std::move(_decoding);
  std::optional<Picture> picture = decoding->result.get();
  if (!picture) Log::Error("The picture {} cannot be read", decoding->file.string());
  Replace(picture ? std::move(*picture) : Picture{1, 1, 4, {0, 0, 0, 255}});
  return true;
}

void Texture::MarkStale(int firstRow, int endRow) {
  const bool fresh = _staleFrom == _staleTo;
  _staleFrom = fresh ? firstRow : std::min(_staleFrom, firstRow);
  _staleTo = fresh ? endRow : std::max(_staleTo, endRow);
}

std::shared_ptr<Texture> LoadTextureAsync(const std::filesystem::path& file,
                                          TextureOptions options) {
  return std::make_shared<Texture>(file, options);
}

}  // namespace engine
