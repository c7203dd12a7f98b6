/*
 * Downloads a picture, puts it on the image as a new texture and, in one mode, sizes the frame
 * around it. The steps run in `ShowPicture` when the response arrives, and the checks come first,
 * so a failed download or an undecodable body leaves the old picture.
 */
#include "app/feeds/SchumanResonance.h"

#include "engine/core/Outside.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/web/Web.h"
#include "platform/Culture.h"

namespace aurelith {
namespace {

constexpr int kNotModified = 304;
constexpr float kScreenMargin = 60;

}  // namespace

void SchumanResonance::LoadSchumanResonance() {
  Web::Get(URL, Bind(*this, &SchumanResonance::ShowPicture));
}

void SchumanResonance::ShowPicture(const WebResponse& response) {
  // Status 304 is let through as well, but the body still has to decode as a picture.
  if (!response.Succeeded() && response.status != kNotModified) return;
  std::optional<Picture> picture = Picture::Decode(response.body);
  if (!picture) return;

  // Taken now, because the picture is moved into the texture below.
  const Vec2 size(picture->width, picture->height);
  _image->color = kWhite;
  _image->sprite.texture =
      std::make_shared<Texture>(std::move(*picture), TextureOptions{.mipmaps = true});
  _image->Area().InvalidateLayout();
  FitFrame(size);
}

void SchumanResonance::FitFrame(Vec2 pictureSize) {
  // On a screen 1080 wide, a picture of 2040 by 1000 gets the factor 0.5 and a frame of 1020 by
  // 500, plus the buffer on both sides of the pair.
  const float factor = (Screen::Size().x - kScreenMargin) / pictureSize.x;
  Log::Info("{} {}", Screen::Size().x, Outside::Culture().FormatNumber(factor));
  if (_resizeOnLoadMode == ResizeOnLoadMode::LoadSize) {
    _bg->Area().SetSizeDelta(factor * pictureSize + static_cast<float>(_sizeBuffer));
  }
}

}  // namespace aurelith
