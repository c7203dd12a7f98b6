#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Field.h"

namespace engine {

class Texture;

/// How a mesh is shaded. Lines and sprites always glow.
enum class Shader {
  /// Vertex colour x `color` x `texture`, giving off light: it blooms, the more the brighter.
  Glow,
  /// The same without bloom, for labels and pictures.
  Unlit,
  /// A figure of light: bright where the surface turns away, `fill` as bright where it faces us.
  Glass,
  /// A soft round glow that faces the camera, as wide as the mesh, or 1 unit without a mesh.
  Halo,
  /// Day and night from the `texture` of `LoadGlobeMapAsync`, with a haze of `emission` towards the
  /// edge. It is lit at its vertices: give it a sphere of 48 to 64 segments.
  Globe,
  /// The air around a globe: give it the globe's own mesh and place. It reaches `thickness` radii
  /// beyond. With the globe's `emission` and a white `color`, the two meet without a seam.
  Atmosphere,
  /// Filled up to the level of the object's `LiquidVolume`, with a moving surface.
  Liquid,
  /// Covers the whole view with `color` as far as `blend` says. It needs no mesh.
  Flash,
};

enum class BlendMode {
  /// Hides what lies behind it.
  Opaque,
  /// Covers what lies behind it as far as its alpha says.
  Alpha,
  /// Adds its colour times its alpha.
  Additive,
};

/// The look of a renderer, held by `std::shared_ptr`. Materials that differ only in `color` are
/// drawn together.
struct Material {
  Shader shader = Shader::Glow;
  BlendMode blendMode = BlendMode::Additive;
  bool doubleSided = true;
  /// Off: shows through whatever stands in front of it.
  bool depthTest = true;
  /// On: a line passes behind everything opaque, however near it is.
  bool backdrop = false;
  /// Among what is not opaque, a higher order is drawn later.
  int order = 0;

  /// "_Color". Channels above 1 burn towards white and bloom more.
  Color color;
  /// "_EmissionColor".
  Color emission = kBlack;
  std::shared_ptr<Texture> texture;

  /// "_Blend", 0 to 1.
  float blend = 0;
  /// How much a globe mirrors the sky while a `ReflectionProbe` is live, 0 to 1.
  float reflectivity = 0.3f;
  /// From 0 to 1.
  float fill = 0.08f;
  /// The higher, the thinner the bright edge of glass.
  float rimPower = 2;
  /// Of an atmosphere, in radii.
  float thickness = 0.2f;
  /// Of a line: 0 has crisp edges, 1 fades all the way from its middle.
  float softness = 0.4f;

  /// A new material with the blending and values that suit `shader`.
  static std::shared_ptr<Material> Create(Shader shader, Color color = kWhite);

  // By the names above; "_TintColor" is another name of "_Color". Other names throw.
  void SetColor(std::string_view name, Color value);
  void SetFloat(std::string_view name, float value);

  static constexpr auto Fields() {
    return std::tuple{Field{"shader", &Material::shader},
                      Field{"blendMode", &Material::blendMode},
                      Field{"doubleSided", &Material::doubleSided},
                      Field{"depthTest", &Material::depthTest},
                      Field{"backdrop", &Material::backdrop},
                      Field{"order", &Material::order},
                      Field{"color", &Material::color},
                      Field{"emission", &Material::emission},
                      Field{"blend", &Material::blend},
                      Field{"reflectivity", &Material::reflectivity},
                      Field{"fill", &Material::fill},
                      Field{"rimPower", &Material::rimPower},
                      Field{"thickness", &Material::thickness},
                      Field{"softness", &Material::softness}};
  }
};

}  // namespace engine
