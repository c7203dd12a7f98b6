#pragma once

#include <string>

#include "app/Engine.h"

namespace engine {
class Image;
}

namespace platform {
struct HttpResponse;
}

namespace aurelith {

/// Fetches a PNG or JPEG picture into an image each time it is enabled. A failure changes nothing.
class SchumanResonance : public Component {
 public:
  /// Only `LoadSize` sizes the frame: to the screen's width in pixels less a margin, taken as
  /// interface units. The others leave it to the layout.
  enum class ResizeOnLoadMode { None, RatioToWidthAnchored, RatioToHeightAnchored, LoadSize };

  std::string URL;
  Ref<Image> _bg;  ///< The frame.
  Ref<Image> _image;
  ResizeOnLoadMode _resizeOnLoadMode = ResizeOnLoadMode::None;
  int _sizeBuffer = 0;  ///< Added to the frame's width and height.

  void LoadSchumanResonance();

 private:
  void OnEnable() override { LoadSchumanResonance(); }

  void ShowPicture(const platform::HttpResponse& response);
  void FitFrame(Vec2 pictureSize);
};

}  // namespace aurelith
