/*
 * Joins particles that are close to each other with lines from a reused pool. Each rebuild places
 * lines from the front of the pool and switches off the rest, so lines are hidden rather than
 * destroyed unless the limit drops. Colour, width and opacity blend the template's look with the
 * particles' own. Separately, `FadeOut` notes each particle's opacity and a tween lowers it from
 * there.
 */
#include "app/visuals/VantorPlexus.h"

#include <algorithm>
#include <cmath>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace aurelith {
namespace {

/// A fade runs in the steps of an 8-bit channel.
constexpr float kOpacitySteps = 255;

}  // namespace

void VantorPlexus::FadeOut(float duration) {
  fadeParticles.clear();
  for (const Particle& particle : Owner().Need<ParticleSystem>().Particles()) {
    fadeParticles.push_back({particle.serial, particle.startColor.a});
  }
  Tween::Value(*this, 0.0f, 1, [this](float pct) { UpdatePlexusFade(pct); },
               {.duration = duration, .onComplete = Bind(*this, &VantorPlexus::FadedOut)});
}

void VantorPlexus::UpdatePlexusFade(float pct) {
  for (Particle& particle : Owner().Need<ParticleSystem>().Particles()) {
    // The binary search needs ascending serials, and `FadeOut` stores them in the order in which
    // the system lists its particles.
    const auto fading =
        std::ranges::lower_bound(fadeParticles, particle.serial, {}, &FadingParticle::serial);
    // A particle born after the fade began has no entry and keeps its opacity.
    if (fading == fadeParticles.end() || fading->serial != particle.serial) continue;
    // Works from the stored opacity, so the steps do not compound: 0.5 becomes 128 steps, and a
    // quarter of the way through 96 remain.
    const float steps = std::round(fading->opacity * kOpacitySteps) * (1 - Clamp01(pct));
    particle.startColor.a = std::trunc(steps) / kOpacitySteps;
  }
}

void VantorPlexus::OnStart() {
  auto& system = Owner().Need<ParticleSystem>();
  // This sample exists only to read the template's colours and widths, and is gone again before
  // any line is drawn.
  auto& sample = lineRendererTemplate.Instantiate<LineRenderer>(&Owner());
  _templateStart = {sample.startColor, sample.startWidth * sample.widthMultiplier};
  _templateEnd = {sample.endColor, sample.endWidth * sample.widthMultiplier};
  sample.Owner().DestroyImmediately();
  particleSystem = system;
}

void VantorPlexus::OnLateUpdate() {
  TrimPool();
  // Out of view the timer stands still and the lines stay as they were, unless `alwaysUpdate` is
  // set.
  if (!particleSystem || !(alwaysUpdate || particleSystem->IsInView())) return;
  timer += Time::Delta();
  if (timer < delay) return;
  timer = 0;
  // The number of lines drawn is also the index of the first unused one.
  DisableLinesFrom(JoinParticles());
}

void VantorPlexus::TrimPool() {
  while (std::ssize(lineRenderers) > std::max(maxLineRenderers, 0)) {
    if (lineRenderers.back()) lineRenderers.back()->Owner().Destroy();
    lineRenderers.pop_back();
  }
}

std::size_t VantorPlexus::JoinParticles() {
  const ParticleSystem& system = *particleSystem;
  const std::span<const Particle> particles = system.Particles();
  const Mat4 toWorld = system.SimulationToWorld();
  const auto look = [&](const Particle& particle) {
    return LineEnd{system.CurrentColor(particle), system.CurrentSize(particle)};
  };

  int drawn = 0;
  for (auto from = particles.begin(); from != particles.end(); ++from) {
    // With 8 lines drawn, a maximum of 10 and 3 connections each, this particle gets only 2.
    // Capping the connections first keeps a huge setting from inflating the sum.
    const int limit =
        std::min(maxLineRenderers, drawn + std::min(maxConnections, maxLineRenderers));
    // Starting after `from` considers each pair once, so the connection limit counts only lines to
    // later particles.
    for (auto to = from + 1; to != particles.end() && drawn < limit; ++to) {
      const Vec3 gap = to->position - from->position;
      const float distanceSquared = glm::dot(gap, gap);
      if (distanceSquared > maxDistance * maxDistance) continue;

      const float fallOff = FallOff(distanceSquared);
      const LineEnd start = Blend(_templateStart, look(*from), fallOff);
      const LineEnd end = Blend(_templateEnd, look(*to), fallOff);
      LineRenderer& line = PoolLine(drawn++);
      line.SetEnabled(true);
      line.positions = {toWorld * Vec4{from->position, 1}, toWorld * Vec4{to->position, 1}};
      line.startColor = start.color;
      line.endColor = end.color;
      line.startWidth = start.width;
      line.endWidth = end.width;
    }
  }
  return drawn;
}

LineRenderer& VantorPlexus::PoolLine(std::size_t index) {
  // Indices are handed out without gaps, so the pool never needs to grow by more than one.
  if (index == lineRenderers.size()) {
    auto& line = lineRendererTemplate.Instantiate<LineRenderer>(&Owner());
    line.useWorldSpace = true;
    lineRenderers.emplace_back(line);
  }
  return *lineRenderers[index];
}

VantorPlexus::LineEnd VantorPlexus::Blend(const LineEnd& base, const LineEnd& particle,
                                          float fallOff) const {
  const float opacity = Lerp(base.color.a, particle.color.a, alphaFromParticle) * fallOff;
  return {Lerp(base.color, particle.color, colourFromParticle).WithAlpha(opacity),
          Lerp(base.width, particle.width, widthFromParticle)};
}

float VantorPlexus::FallOff(float distanceSquared) const {
  const float nearSquared = alphaMaxDistance * alphaMaxDistance;
  if (distanceSquared <= nearSquared) return 1;
  // With distances of 1 and 3, a squared distance of 5 leaves 0.5, which is squared to 0.25 before
  // `_alphaMod`. If both distances are equal, joined pairs have already returned 1, so the divisor
  // is not zero here.
  const float left =
      1 - (distanceSquared - nearSquared) / (maxDistance * maxDistance - nearSquared);
  return left * left * _alphaMod;
}

void VantorPlexus::DisableLinesFrom(std::size_t first) {
  for (std::size_t i = first; i < lineRenderers.size(); ++i) {
    if (lineRenderers[i]) lineRenderers[i]->SetEnabled(false);
  }
}

}  // namespace aurelith
