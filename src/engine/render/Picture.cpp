#include "engine/render/Picture.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {

bool IsSaneSize(int width, int height) {
  return width > 0 && height > 0 && width <= Picture::kMaxSide && height <= Picture::kMaxSide &&
         width * height <= Picture::kMaxPixels;
}

bool IsPngOrJpeg(std::string_view bytes) {
  return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
}

}  // namespace

Picture Picture::Blank(int width, int height, int channels) {
  if (!IsSaneSize(width, height) || (channels != 1 && channels != 4)) {
    throw std::invalid_argument(fmt::format("no picture of {}x{}x{}", width, height, channels));
  }
  Picture picture{width, height, channels};
  picture.pixels.resize(picture.Offset(0, height));
  return picture;
}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());

  Picture picture;
  int stored = 0;
  if (!stbi_info_from_memory(data, size, &picture.width, &picture.height, &stored) ||
      !IsSaneSize(picture.width, picture.height)) {
    return std::nullopt;
  }
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(data, size, &picture.width, &picture.height, &stored, picture.channels),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  picture.pixels.assign(decoded.get(), decoded.get() + picture.Offset(0, picture.height));
  return picture;
}

std::string Picture::EncodePng(bool withAlpha) const {
  const int kept = channels == 4 && !withAlpha ? 3 : channels;
  std::vector<std::uint8_t> packed;
  packed.reserve(pixels.size());
  for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += channels) {
    packed.insert(packed.end(), pixel, pixel + kept);
  }

  std::string file;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  if (packed.empty() ||
      !stbi_write_png_to_func(append, &file, width, height, kept, packed.data(), width * kept)) {
    throw std::runtime_error("the picture cannot be encoded");
  }
  return file;
}

Picture Picture::Halved() const {
  Picture half = Blank(std::max(width / 2, 1), std::max(height / 2, 1), channels);
  const std::size_t right = width > 1 ? Offset(1, 0) : 0;
  const std::size_t down = height > 1 ? Offset(0, 1) : 0;
  std::uint8_t* target = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const std::uint8_t* source =
          pixels.data() + Offset(x * width / half.width, y * height / half.height);
      for (int channel = 0; channel < channels; ++channel, ++source) {
        *target++ = (source[0] + source[right] + source[down] + source[right + down] + 2) / 4;
      }
    }
  }
  return half;
}

Color Picture::At(int x, int y) const {
  const auto channel = [&](int index) {
    return static_cast<float>(pixels.at(Offset(x, y) + index)) / 255;
  };
  if (channels == 1) return kWhite.WithAlpha(channel(0));
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace engine
