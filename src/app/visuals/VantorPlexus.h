#pragma once

#include <cstdint>
#include <vector>

#include "app/Engine.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace aurelith {

/// Joins the particles of the system on its object that are near each other, with lines that take
/// after them in colour and width.
class VantorPlexus final : public Component {
 public:
  /// Distances count in the particles' simulation space.
  float maxDistance = 1;
  /// Beyond this a line's opacity falls from `_alphaMod` of its full value to nothing.
  float alphaMaxDistance = 0.8f;
  float _alphaMod = 0;
  /// How many lines may start at one particle; more may end there.
  int maxConnections = 5;
  int maxLineRenderers = 100;

  // Blends from the template's value (0) to the particle's (1), and beyond.
  float widthFromParticle = 0.125f;
  float colourFromParticle = 1;
  float alphaFromParticle = 1;

  /// An object with a line renderer.
  Template lineRendererTemplate;
  /// Seconds between passes.
  float delay = 0;
  /// Also while the particles are out of view.
  bool alwaysUpdate = false;

  static constexpr auto Fields() {
    using T = VantorPlexus;
    return std::tuple{Field{"maxDistance", &T::maxDistance},
                      Field{"alphaMaxDistance", &T::alphaMaxDistance},
                      Field{"_alphaMod", &T::_alphaMod},
                      Field{"maxConnections", &T::maxConnections},
                      Field{"maxLineRenderers", &T::maxLineRenderers},
                      Field{"widthFromParticle", &T::widthFromParticle},
                      Field{"colourFromParticle", &T::colourFromParticle},
                      Field{"alphaFromParticle", &T::alphaFromParticle},
                      Field{"lineRendererTemplate", &T::lineRendererTemplate},
                      Field{"delay", &T::delay},
                      Field{"alwaysUpdate", &T::alwaysUpdate}};
  }

  /// Fades the particles that are alive now over `duration` seconds, then hides the object.
  void FadeOut(float duration);
  /// One step of that fade, from 0 to 1.
  void UpdatePlexusFade(float pct);
  void FadedOut() { Owner().Hide(); }

 private:
  struct LineEnd {
    Color color;
    float width = 0;
  };

  struct FadingParticle {
    std::uint64_t serial;
    float opacity;
  };

  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override { DisableLinesFrom(0); }

  void TrimPool();
  /// Returns how many lines it drew.
  std::size_t JoinParticles();
  LineRenderer& PoolLine(std::size_t index);
  LineEnd Blend(const LineEnd& base, const LineEnd& particle, float fallOff) const;
  float FallOff(float distanceSquared) const;
  void DisableLinesFrom(std::size_t first);

  Ref<ParticleSystem> particleSystem;
  std::vector<Ref<LineRenderer>> lineRenderers;
  LineEnd _templateStart;
  LineEnd _templateEnd;
  float timer = 0;
  /// By rising serial.
  std::vector<FadingParticle> fadeParticles;
};

}  // namespace aurelith
