#pragma once

#include <array>

#include "app/visuals/creatures/Apparition.h"
#include "app/visuals/creatures/SculptureRenderer.h"

namespace engine {
class ParticleSystem;
}

namespace aurelith {

/// Puts one creature of light together, so that all its parts look alike and fade as one.
class CreatureKit {
 public:
  struct Look {
    Color skin;
    Color stroke;
    float strokeWidth = 0;  ///< In the units of the world.
  };

  /// The parts of a winged person that move, each from its joint. Pairs are right, then left.
  struct Person {
    Object& head;
    Object& hair;
    std::array<Object*, 2> sides;  ///< The left one mirrors what is built on it.
    std::array<Object*, 2> arms;
  };

  /// `root` is where the creature is, which decides how near it is to the camera.
  CreatureKit(Object& root, const Look& look);

  Apparition& apparition;

  /// A new object below `parent`, at `joint`.
  SculptureRenderer& AddPart(Object& parent, std::string name, Sculpture shape, Vec3 joint = {});
  Person AddHeadAndArms(Object& body);

  /// Glints that `parent` leaves behind in the world as it moves. Sizes are in the world's units.
  ParticleSystem& AddSparkles(Object& parent, Vec3 place, float rate, float size);

 private:
  Look _look;
};

}  // namespace aurelith
