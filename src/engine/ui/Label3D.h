#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

/// Text in space, centred on its object and read from the -z side. Lines break only where the text
/// says so; tags work as in `Text`. A `material`, if it has one, decides the shading.
class Label3D final : public Renderer {
 public:
  Label3D();
  ~Label3D() override;

  std::string text;
  Color color;
  /// Of the em, in the object's units.
  float size = 4;
  /// In ems.
  float letterSpacing = 0;

  Sphere Bounds() const override;
  void Draw(Batcher& batcher) const override;

  static constexpr auto Fields() {
    return std::tuple{Field{"text", &Label3D::text}, Field{"color", &Label3D::color},
                      Field{"size", &Label3D::size},
                      Field{"letterSpacing", &Label3D::letterSpacing}};
  }

 private:
  struct Print;

  /// The text as a picture on a quad that is measured in ems; made again when the text changes.
  Print& Printed() const;
  Mat4 Matrix() const;

  mutable std::unique_ptr<Print> _print;
};

}  // namespace engine
