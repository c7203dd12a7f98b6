#include "app/pyramids/PyramidGlow.h"

#include <array>

#include "app/pyramids/LevelPalette.h"
#include "app/pyramids/Pyramid.h"
#include "app/pyramids/Pyramids.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace aurelith {

namespace {

// Lengths are scene units at this distance of the camera, and grow with the root of the distance.
constexpr float kUsualDistance = 155;
constexpr float kSwell = 0.4f;  // Of an active pyramid.
constexpr float kSizeStep = 0.002f;
constexpr float kJewelScale = 0.35f;
constexpr float kJewelHeight = 1.7f;
constexpr float kEdgeWidth = 0.1f;
constexpr float kBeamWidth = 0.25f;
constexpr float kTargetRadius = 3;
constexpr float kShadowSize = 11;
constexpr float kDotSize = 5;
constexpr float kHaloSize = 7;
constexpr float kGlintSize = 10;

constexpr float kTurnSpeed = 14;  // Degrees per second.
/// So many pyramids can be active before they start to share their light.
constexpr float kSmallCrowd = 8;
/// So many fit on the globe at their full size.
constexpr float kRoomFor = 60;
/// Size over distance at which a jewel is about three pixels wide, and a dot takes its place.
constexpr float kSmallestJewel = 1.0f / 600;
/// The `Facing` beyond which even an open jewel has set behind the globe.
constexpr float kSetFacing = -0.5f;
/// A beam that passes the camera closer than this would fill the view, and is thinned.
constexpr float kBeamClearance = 70;
constexpr float kFaintestBeam = 0.35f;

constexpr int kSparks = 21;
constexpr float kSparkLife = 2.6f;  // Seconds.
constexpr float kSparkRise = 11;
constexpr float kSparkSpread = 4.5f;
constexpr float kSparkSize = 0.6f;

/// The share of its full light that an active pyramid gives off.
float CrowdShare() {
  return std::sqrt(kSmallCrowd /
                   std::max(kSmallCrowd, static_cast<float>(Pyramids::ActiveCount())));
}

/// The share of its full size that a pyramid has room for.
float RoomShare() {
  const auto count = static_cast<float>(Pyramids::Instance()._pyramids.size());
  return std::sqrt(kRoomFor / std::max(kRoomFor, count));
}

/// 1 straight below the eye, 0 on the horizon, and negative behind it.
float Facing(const Vec3& place, const Vec3& eye) {
  return glm::dot(Normalized(place), Normalized(eye - place));
}

}  // namespace

void PyramidGlow::OnStart() {
  _pyramid = Owner().Need<Pyramid>();
  _beam = _pyramid->_beam->Need<LineRenderer>();
  _color = LevelPalette::GetColorFromInt(_pyramid->_level);
  _phase = _pyramid->_lat + _pyramid->_lon;
  // Squaring deepens the colour, so that the edges stand out on the faces.
  for (MeshRenderer* face : _jewel->GetAllBelow<MeshRenderer>()) face->tint = _color * _color;
  for (LineRenderer* edge : _jewel->GetAllBelow<LineRenderer>()) {
    edge->SetColor(_color);
    _edges.emplace_back(edge);
  }
}

void PyramidGlow::OnLateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera || !_pyramid) return;
  const Vec3 eye = camera->Owner().Position();
  const float size =
      std::sqrt(glm::length(eye) / kUsualDistance) * RoomShare() * (1 + kSwell * Power());
  if (std::abs(size - _size) > kSizeStep) Resize(size);
  _jewel->SetShown(IsWorthDrawing(eye));
  if (_jewel->IsShown()) _jewel->Rotate(kUp, kTurnSpeed * Time::Delta());
  if (_beam && _beam->IsLive()) ShadeBeam(eye);
}

float PyramidGlow::Power() const { return _pyramid->Lift() * CrowdShare(); }

bool PyramidGlow::IsWorthDrawing(const Vec3& eye) const {
  const Vec3 place = Owner().Position();
  return _size > kSmallestJewel * glm::distance(eye, place) && Facing(place, eye) > kSetFacing;
}

void PyramidGlow::Resize(float size) {
  _size = size;
  _jewel->SetLocalScale(kJewelScale * size);
  _jewel->SetLocalPosition(kForward * (kJewelHeight * size));
  _target->radius = kTargetRadius * size;
  for (const auto& edge : _edges) {
    if (edge) edge->SetWidth(kEdgeWidth * size);
  }
}

void PyramidGlow::ShadeBeam(const Vec3& eye) {
  const Vec3 outward = Normalized(Owner().Position());
  const float clearance = glm::distance(eye, outward * std::max(glm::dot(eye, outward), 0.0f));
  _beam->SetWidth(kBeamWidth * _size * Lerp(0.25f, 1.0f, Clamp01(clearance / kBeamClearance)));
  _beam->startColor = _color.WithAlpha(0);
  _beam->endColor = _color.WithAlpha(std::max(CrowdShare(), kFaintestBeam));
}

Sphere PyramidGlow::Bounds() const { return {_jewel->Position(), kSparkRise * _size}; }

void PyramidGlow::Draw(Batcher& batcher) const {
  if (!_pyramid) return;
  // The light ignores depth, which would cut it in half, and so it has to set at the horizon.
  constexpr float kHorizonFade = 0.2f;
  const Vec3 centre = Owner().TransformPoint(kForward * (kJewelHeight * _size));
  const float facing = Facing(centre, batcher.CurrentView().eye);
  const float shown = Clamp01(0.5f + facing / kHorizonFade);
  if (shown <= 0) return;

  const auto draw = [&](SpriteShape shape, float size, Color color, const Material& look) {
    const Sprite sprite{centre, size * _size, color.WithAlpha(color.a * shown)};
    batcher.AddSprites({&sprite, 1}, shape, look);
  };
  if (!_jewel->IsShown()) return draw(SpriteShape::Round, kDotSize, _color, *material);

  const float breath = 0.5f + 0.5f * static_cast<float>(std::sin(1.7 * Time::Now() + _phase));
  const float power = Power();
  draw(SpriteShape::Round, kShadowSize, kWhite, *_shadow);
  draw(SpriteShape::Halo, kHaloSize * (1 + power / 2), _color.WithAlpha(0.3f + 0.15f * breath),
       *material);
  if (power <= 0) return;
  draw(SpriteShape::Star, kGlintSize * power * (1 + 0.2f * breath), Lerp(_color, kWhite, 0.4f),
       *_sparkle);
  DrawSparks(batcher, power * shown);
}

// They wind their way up the beam and outwards, so they can be seen from straight above too.
void PyramidGlow::DrawSparks(Batcher& batcher, float strength) const {
  constexpr float kGoldenAngle = 2.39996f;
  const auto count = static_cast<std::size_t>(kSparks * CrowdShare() * CrowdShare());
  std::array<Sprite, kSparks> sparks;
  for (std::size_t i = 0; i < count; ++i) {
    const float lead = static_cast<float>(i) / static_cast<float>(count);
    const auto age = static_cast<float>(glm::fract(Time::Now() / kSparkLife + _phase + lead));
    const float angle = kGoldenAngle * static_cast<float>(i) + kPi * age;
    const Vec2 around = Vec2{std::cos(angle), std::sin(angle)} * (kSparkSpread * std::sqrt(age));
    sparks[i] = {Owner().TransformPoint(Vec3{around, kJewelHeight + kSparkRise * age} * _size),
                 kSparkSize * _size,
                 Lerp(kWhite, _color, 0.7f).WithAlpha(strength * std::sin(kPi * age))};
  }
  batcher.AddSprites({sparks.data(), count}, SpriteShape::Round, *_sparkle);
}

}  // namespace aurelith
