/*
 * Builds materials with defaults chosen by shader, and maps property names to member pointers,
 * through which the setters write. An unknown name throws before anything is changed.
 */
#include "engine/render/Material.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr Color kAirColor{0.24f, 0.56f, 1};

Color Material::*ColorNamed(std::string_view name) {
  if (name == "_Color" || name == "_TintColor") return &Material::color;
  if (name == "_EmissionColor") return &Material::emission;
  throw std::invalid_argument("a material has no colour named " + std::string(name));
}

float Material::*FloatNamed(std::string_view name) {
  if (name == "_Blend") return &Material::blend;
  throw std::invalid_argument("a material has no value named " + std::string(name));
}

}  // namespace

std::shared_ptr<Material> Material::Create(Shader shader, Color color) {
  // Whatever isn't set below keeps the struct's defaults, so Glow, Glass, Halo, Liquid and Flash
  // stay additive.
  auto material = std::make_shared<Material>(Material{.shader = shader, .color = color});
  const bool solid = shader == Shader::Globe;
  if (solid) material->blendMode = BlendMode::Opaque;
  if (shader == Shader::Unlit || shader == Shader::Atmosphere)
    material->blendMode = BlendMode::Alpha;
  // Both get the same air colour, which lets the haze of a globe run into its atmosphere.
  if (shader == Shader::Globe || shader == Shader::Atmosphere) material->emission = kAirColor;
  // Only Globe and Glass end up single-sided.
  material->doubleSided = !solid && shader != Shader::Glass;
  return material;
}

void Material::SetColor(std::string_view name, Color value) { this->*ColorNamed(name) = value; }
void Material::SetFloat(std::string_view name, float value) { this->*FloatNamed(name) = value; }

}  // namespace engine
