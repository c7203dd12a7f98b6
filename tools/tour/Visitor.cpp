#include "tour/Visitor.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Files.h"

namespace tour {
namespace {

test::RigOptions WithCamera(test::RigOptions options) {
  options.stage.drawing = engine::Drawing::OnRequest;
  options.stage.device.screenSize = Album::Current().size;
  // A waxing Moon, and every message of the sample bucket has appeared.
  options.stage.device.utcNow = *platform::DateTime::FromParts({2026, 11, 18, 12});
  return options;
}

/// Whether too little is lit for the subject, or nearly everything. The bars along the top and the
/// bottom are left out.
bool IsBlank(const engine::Picture& picture, Subject subject) {
  constexpr float kLit = 0.6f;
  // A few words light a screen. A scene has to outshine the sky and the star that stand behind it.
  const float leastShare = subject == Subject::Scene ? 0.012f : 0.0005f;
  const int bar = picture.height / 10;
  int lit = 0;
  int all = 0;
  for (int y = bar; y < picture.height - 2 * bar; ++y) {
    for (int x = 0; x < picture.width; ++x, ++all) {
      const engine::Color color = picture.At(x, y);
      if (std::max({color.r, color.g, color.b}) > kLit) ++lit;
    }
  }
  // What is drawn grows with the height, as far as the width allows.
  const auto side = static_cast<float>(std::min(picture.height, picture.width * 16 / 9));
  return static_cast<float>(std::min(lit, all - lit)) < leastShare * side * side;
}

}  // namespace

Album& Album::Current() {
  static Album album;
  return album;
}

Visitor::Visitor(test::RigOptions options) : Rig(WithCamera(std::move(options))) {}

void Visitor::Linger(float seconds) { Run(seconds, 0.05f); }

void Visitor::Use(std::string_view control) {
  Tap(control);
  Settle();
}

void Visitor::Photograph(std::string_view name, Subject subject) {
  SCOPED_TRACE(name);
  const engine::Picture picture = Look();
  platform::WriteFileAtomically(Album::Current().folder / fmt::format("{}.png", name),
                                picture.EncodePng(/*withAlpha=*/false));
  EXPECT_FALSE(IsBlank(picture, subject));
}

}  // namespace tour
