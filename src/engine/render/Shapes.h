#pragma once

#include <memory>

#include "engine/render/Mesh.h"

/// New meshes around the origin. The flat ones lie in the plane z = 0, face -z, where a viewer
/// usually stands, and show a picture upright.
namespace engine::Shapes {

/// Wrapped in a world map: north is +y, longitude 0 faces -z and 90 degrees east faces +x.
/// `segments` counts around the equator.
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 32);

std::shared_ptr<Mesh> Box(Vec3 size = Vec3{1});
std::shared_ptr<Mesh> Quad(Vec2 size = Vec2{1});
std::shared_ptr<Mesh> Disc(float radius = 0.5f, int segments = 64);
std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, int segments = 96);

// Solids with flat faces, whose corners lie `radius` from the origin. A corner appears once for
// each face that meets in it.
std::shared_ptr<Mesh> Tetrahedron(float radius = 0.5f);
std::shared_ptr<Mesh> Octahedron(float radius = 0.5f);
std::shared_ptr<Mesh> Icosahedron(float radius = 0.5f);

}  // namespace engine::Shapes
