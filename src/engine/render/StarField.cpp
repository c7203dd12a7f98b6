/*
 * Scatters a fixed set of stars once, then lays out those in view as sprites. The constructor
 * draws their directions, sizes and colours. `LayOut` refills one shared batch on each call and
 * sets the projector's view before adding any sprite.
 */
#include "engine/render/StarField.h"

#include <random>

namespace engine {
namespace {

constexpr int kStarCount = 6000;
constexpr Color kWarm{1, 0.84f, 0.68f};
constexpr Color kCold{0.68f, 0.82f, 1};
/// The share of its light by which a star wavers.
constexpr float kTwinkle = 0.18f;

}  // namespace

StarField::StarField() {
  // A generator of their own keeps the scene's random numbers the same, drawn or not.
  std::mt19937 generator;
  const auto draw = [&] { return std::generate_canonical<float, 24>(generator); };
  for (int i = 0; i < kStarCount; ++i) {
    // An even spread of heights and angles covers the sphere evenly, without crowding at the
    // poles.
    const float height = 2 * draw() - 1;
    const float angle = kTau * draw();
    const float around = std::sqrt(1 - height * height);
    // Few are bright.
    const float rank = std::pow(draw(), 5.0f);
    _stars.push_back(
        {.direction = {around * std::cos(angle), height, around * std::sin(angle)},
         .diameter = Lerp(2.9f, 5.4f, rank),
         .beat = Lerp(0.4f, 2.2f, draw()),
         .color = Lerp(kWarm, kCold, std::sqrt(draw())).Brighter(Lerp(0.85f, 1.5f, rank))});
  }
}

const Batch& StarField::LayOut(const Sky& sky, const View& view, float time) {
  _batch.vertices.clear();
  _batch.indices.clear();
  _projector.SetView(view);
  const Vec3 forward = view.rotation * kForward;
  // The cosine of the angle to a picture corner; stars outside that cone are skipped.
  const float cornerCosine =
      view.focalLength / glm::length(Vec3{view.size * 0.5f, view.focalLength});
  const float distance = view.farClip / 2;
  const float unit = view.UnitScale() * distance / view.focalLength;

  // A share of 0.6 takes the first 3600, so raising it adds stars without changing those already
  // shown.
  const auto count = static_cast<std::size_t>(Clamp01(sky.stars) * kStarCount);
  for (const Star& star : std::span(_stars).first(count)) {
    const float cosine = glm::dot(star.direction, forward);
    if (cosine < cornerCosine) continue;
    // Runs from 0 to 0.36. The diameter serves as a phase, so that stars do not waver in step.
    const float dimming = kTwinkle * (1 + std::sin(star.beat * time + star.diameter * kStarCount));
    // Off the axis a star's depth shrinks by `cosine`, so its size does too, which keeps its
    // diameter in the picture.
    _projector.AddSprite(_batch, {star.direction * distance, star.diameter * unit * cosine,
                                  star.color.Brighter(sky.starBrightness).WithAlpha(1 - dimming)});
  }
  return _batch;
}

}  // namespace engine
