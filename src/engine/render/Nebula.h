#pragma once

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

/// The clouds that every sky colours, as the six faces of a cube in one picture.
namespace engine::Nebula {

inline constexpr int kFaces = 6;

/// The point of the cube at `place` on a face, which runs from -1 to 1 both ways.
Vec3 Direction(int face, Vec2 place);

/// Where the picture shows that point.
Vec2 Uv(int face, Vec2 place);

/// Red, green and blue are the square roots of the densities of the two families of clouds and of
/// their cores. Takes a good part of a second: call it off the main thread.
Picture Bake();

}  // namespace engine::Nebula
