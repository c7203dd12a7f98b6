#pragma once

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

/// Things to put in front of the renderer.
namespace test {

inline constexpr float kGlobeRadius = 43;

/// On the -z side of the origin, looking at it, with bloom.
engine::Camera& AddCamera(float distance);

engine::MeshRenderer& AddMesh(std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material,
                              engine::Vec3 position = {});

engine::LineRenderer& AddLine(std::vector<engine::Vec3> points, float width, engine::Color color);

/// The Earth with its maps and its air, at the origin.
engine::Object& AddGlobe();

/// Spread over the globe: each has two glass halves, sixteen edges, a liquid and a beam, and
/// materials of its own.
void AddMarkers(int count);

}  // namespace test
