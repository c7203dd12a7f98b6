#pragma once

#include <memory>

#include "engine/core/Service.h"
#include "engine/render/Picture.h"

namespace engine {

class Camera;

/// Draws the frames: the sky, `Layer::World`, the interface's backdrop, `Layer::Foreground`, bloom,
/// and the interface's overlay. An OpenGL ES 3 context must be current for as long as it lives.
class FrameRenderer : public Service<FrameRenderer> {
 public:
  struct Statistics {
    /// In the last picture.
    int drawCalls = 0;
    /// Textures, buffers and the like that are on the graphics device now.
    int resources = 0;
    /// What the graphics device has complained of so far. Each complaint is logged too.
    int errors = 0;
  };

  /// Throws when the shaders are missing or faulty.
  FrameRenderer();
  ~FrameRenderer();

  /// Draws the scene as it stands into the window.
  void Draw();

  /// The same picture, at the screen's size, into memory.
  Picture Capture();

  /// What one camera sees, without the interface and the foreground. Throws for a size that no
  /// picture can have.
  Picture Capture(const Camera& camera, int width, int height);

  /// Blocks until the sky and all textures are there, which otherwise takes some frames.
  void FinishLoading();

  /// Blocks until the graphics device has done all that it was asked to.
  static void WaitForDevice();

  Statistics Stats() const;

 private:
  struct Passes;
  struct Shot;

  Picture Capture(Shot shot);
  void Render(const Shot& shot);
  void ReportErrors();

  std::unique_ptr<Passes> _passes;
  int _drawCalls = 0;
  int _errors = 0;
};

}  // namespace engine
