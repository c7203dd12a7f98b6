/*
 * Turns PNG and JPEG files into plain bytes and back into PNG, and shrinks or reads the result.
 * Decode picks a decoder by the first bytes, and either decoder checks the size in the header
 * before it allocates pixels. Undecodable input gives an empty optional, whereas Blank and
 * EncodePng report failure by throwing.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <turbojpeg.h>

namespace engine {
namespace {

bool IsSaneSize(int width, int height) {
  // Checking the sides first keeps the product within an int: at most 8192 * 8192, which is
  // 67,108,864.
  return width > 0 && height > 0 && width <= Picture::kMaxSide && height <= Picture::kMaxSide &&
         width * height <= Picture::kMaxPixels;
}

std::optional<Picture> DecodePng(const unsigned char* data, int size) {
  Picture picture;
  int stored = 0;
  if (!stbi_info_from_memory(data, size, &picture.width, &picture.height, &stored) ||
      !IsSaneSize(picture.width, picture.height)) {
    return std::nullopt;
  }
  // Asking for four channels makes stb_image convert grey and palette files; `stored` receives the
  // file's own count.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(data, size, &picture.width, &picture.height, &stored, picture.channels),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  picture.pixels.assign(decoded.get(), decoded.get() + picture.Offset(0, picture.height));
  return picture;
}

// Pictures also come from the web, and stb_image 2.27 crashes on some damaged JPEG files.
std::optional<Picture> DecodeJpeg(const unsigned char* data, int size) {
  const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
  int width = 0;
  int height = 0;
  int sampling = 0;
  int colorSpace = 0;
  if (tjDecompressHeader3(decoder.get(), data, size, &width, &height, &sampling, &colorSpace) !=
          0 ||
      !IsSaneSize(width, height)) {
    return std::nullopt;
  }
  Picture picture = Picture::Blank(width, height);
  // A pitch of 0 means rows without padding. The flags make damaged data a failure and refuse
  // progressive files with excessive scans.
  if (tjDecompress2(decoder.get(), data, size, picture.pixels.data(), width, 0, height, TJPF_RGBA,
                    TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0) {
    return std::nullopt;
  }
  return picture;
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
  // stb_image takes the length as an int.
  if (bytes.size() > INT_MAX) return std::nullopt;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  if (bytes.starts_with("\x89PNG")) return DecodePng(data, size);
  if (bytes.starts_with("\xff\xd8")) return DecodeJpeg(data, size);
  return std::nullopt;
}

std::string Picture::EncodePng(bool withAlpha) const {
  // A single channel is kept whatever `withAlpha` says.
  const int kept = channels == 4 && !withAlpha ? 3 : channels;
  std::vector<std::uint8_t> packed;
  packed.reserve(pixels.size());
  for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += channels) {
    packed.insert(packed.end(), pixel, pixel + kept);
  }

  std::string file;
  // Captures nothing, so that it converts to the function pointer stb needs; the string arrives as
  // `target`.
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
  // Along a side of one pixel the neighbour is the pixel itself, which keeps the reads in bounds.
  const std::size_t right = width > 1 ? Offset(1, 0) : 0;
  const std::size_t down = height > 1 ? Offset(0, 1) : 0;
  std::uint8_t* target = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // Of five columns, the two halved ones average 0 with 1 and 2 with 3, and column 4 is left
      // out.
      const std::uint8_t* source =
          pixels.data() + Offset(x * width / half.width, y * height / half.height);
      // Adding 2 before dividing by 4 rounds to the nearest: a sum of 7 gives 2, not 1.
      for (int channel = 0; channel < channels; ++channel, ++source) {
        *target++ = (source[0] + source[right] + source[down] + source[right + down] + 2) / 4;
      }
    }
  }
  return half;
}

Color Picture::At(int x, int y) const {
  const auto channel = [&](int index) {
    // The check in at() covers only the end of the buffer; an x past its row can read from the
    // next one.
    return static_cast<float>(pixels.at(Offset(x, y) + index)) / 255;
  };
  if (channels == 1) return kWhite.WithAlpha(channel(0));
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace engine
