/*
 * Fits spark shapes to half an edge's length: an edge shape takes it as its radius, while a box
 * needs the full width, hence the doubling.
 */
#include "app/visuals/TesseractLineFizzle.h"

#include "engine/render/ParticleSystem.h"

namespace aurelith {

void TesseractLineFizzle::UpdateParticleSystems(float length) {
  for (const auto& system : _particleSystems) {
    ParticleShape& shape = system->shape;
    if (shape.type == ParticleShape::Type::Edge) shape.radius = length;
    if (shape.type == ParticleShape::Type::Box) shape.scale = {2 * length, 1, 1};
  }
}

}  // namespace aurelith
