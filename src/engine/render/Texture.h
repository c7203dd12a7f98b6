#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Picture.h"

namespace engine {

class PictureLoad;

struct TextureOptions {
  /// For pictures that are shown much smaller than they are.
  bool mipmaps = false;
  /// Wraps around from right to left, as a map does.
  bool repeatX = false;
};

/// For the maps of a globe.
inline constexpr TextureOptions kMapOptions{.mipmaps = true, .repeatX = true};

/// A picture to draw with, held by `std::shared_ptr`. (0, 0) is its top left corner and (1, 1) its
/// bottom right; a single channel is drawn as the alpha of white. Its copy on the graphics device
/// is made when it is first needed and goes when the texture does.
class Texture : public Tracked {
 public:
  explicit Texture(Picture picture, TextureOptions options = {});

  /// Runs `decode` on another thread, and names `file` if that gives nothing. See
  /// `LoadGlobeMapAsync`.
  Texture(const std::filesystem::path& file, std::function<std::optional<Picture>()> decode,
          TextureOptions options);
  ~Texture();

  /// 0 while the file is being decoded.
  int Width() const { return _picture.width; }
  int Height() const { return _picture.height; }
  const TextureOptions& Options() const { return _options; }

  /// Those of a texture from a file are let go once the graphics device has them.
  const Picture& Pixels() const { return _picture; }

  /// Overwrites the rectangle whose top left corner is (x, y). Throws when it does not fit.
  void Write(int x, int y, const Picture& patch);

  /// Exchanges the picture for one of any size.
  void Replace(Picture picture);

  /// Whether drawing with it shows the picture. A file that cannot be read is logged, and is ready
  /// as one black pixel.
  bool IsReady();

  /// Blocks until the file is decoded.
  void WaitForDecoding();

 private:
  friend class TextureCache;

  /// Takes over the decoded picture, if there is one by now.
  bool IsDecoded();
  void MarkStale(int firstRow, int endRow);

  Picture _picture;
  /// Made along with a file's decoding, since the graphics device would stall a frame for them.
  std::vector<Picture> _mipmaps;
  TextureOptions _options;
  std::unique_ptr<PictureLoad> _decoding;
  /// From a file, and not yet whole on the graphics device.
  bool _streaming = false;
  /// The rows that the graphics device has yet to be given.
  int _staleFrom = 0;
  int _staleTo = 0;
};

/// Starts loading the texture of a `Shader::Globe` from two world maps of one size. It is decoded
/// on another thread and handed to the graphics device a slice a frame, so that no frame stalls.
/// The lights of the night are taken off the day's alpha channel, so that a pixel reads one map
/// only.
std::shared_ptr<Texture> LoadGlobeMapAsync(const std::filesystem::path& day,
                                           const std::filesystem::path& night);

}  // namespace engine
