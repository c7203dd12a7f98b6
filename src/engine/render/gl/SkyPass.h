#pragma once

#include <optional>

#include "engine/render/Sky.h"
#include "engine/render/StarField.h"
#include "engine/render/View.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"

namespace engine {

/// Fills the bound target with a sky. The clouds are baked on another thread and fade in.
class SkyPass {
 public:
  SkyPass();

  void Draw(const Sky& sky, const View& view);

  /// Blocks until the clouds are there, and shows them in full.
  void FinishLoading();

 private:
  void TakeCloudsIfBaked();
  void DrawClouds(const Sky& sky, const Mat4& skyToClip);
  void DrawStars(const Sky& sky, const View& view);

  Program _cloudProgram{"sky.vert", "sky.frag"};
  Program _starProgram{"projected.vert", "projected.frag", "ROUND"};
  Geometry _cube;
  Geometry _stars;
  StarField _starField;
  /// How far the clouds have faded in; nothing until they are baked.
  std::optional<float> _shown;
};

}  // namespace engine
