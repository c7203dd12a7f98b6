#pragma once

#include <functional>
#include <memory>

#include "engine/core/Service.h"
#include "engine/render/Picture.h"

namespace engine {

class Camera;
struct DrawList2D;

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

  struct InterfaceLists {
    const DrawList2D& backdrop;
    const DrawList2D& overlay;
  };

  /// `paintInterface` is called once for each picture. Throws when the shaders are
  /// missing or faulty.
  explicit FrameRenderer(std::function<InterfaceLists()> paintInterface);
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

  std::function<InterfaceLists()> _paintInterface;
  std::unique_ptr<Passes> _passes;
  int _drawCalls = 0;
  int _errors = 0;
};

}  // namespace engine
