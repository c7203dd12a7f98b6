#include "engine/render/FrameRenderer.h"

#include <cmath>
#include <optional>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/MobileBloom.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/gl/Pass2D.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/TextureCache.h"

namespace engine {
namespace {

constexpr float kMobileBloomRadius = 2.5f;
constexpr int kMostErrorsLogged = 20;

/// The camera's component of that kind while it is live, or null.
template <class T>
const T* LiveOn(const Camera* camera) {
  const T* component = camera ? camera->Owner().Get<T>() : nullptr;
  return component && component->IsLive() ? component : nullptr;
}

/// The effects that a camera's components ask for, as one profile.
PostProfile EffectsOf(const Camera* camera) {
  const auto* post = LiveOn<PostProcessing>(camera);
  PostProfile effects{.bloomEnabled = false, .antialiasing = false};
  if (post && post->profile) effects = *post->profile;
  if (const auto* mobile = LiveOn<MobileBloom>(camera); mobile && !effects.bloomEnabled) {
    effects.bloomEnabled = true;
    effects.bloom = {.intensity = mobile->intensity,
                     .threshold = mobile->threshold,
                     .radius = kMobileBloomRadius};
  }
  return effects;
}

/// In pixels of the picture, y up.
struct PixelBox {
  glm::ivec2 min;
  glm::ivec2 max;

  PixelBox Scaled(float scale) const {
    return {glm::floor(Vec2{min} * scale), glm::ceil(Vec2{max} * scale)};
  }
};

/// The part of a picture of `size` that the interface's overlay does not hide, when an opaque
/// rectangle of it reaches across the picture from one edge: a panel along a side. Grown by the
/// reach of the bloom, so that what lies just beneath the panel's edge still glows past it.
std::optional<PixelBox> ShownPart(const DrawList2D& overlay, glm::ivec2 size, float unitScale) {
  // In interface units, as far as the wide glow spreads.
  constexpr float kGlowReach = 64;
  const int reach = static_cast<int>(std::ceil(kGlowReach * std::max(unitScale, 1.0f)));
  const glm::ivec2 min = glm::ceil(overlay.coveredMin);
  const glm::ivec2 max = glm::floor(overlay.coveredMax);
  PixelBox shown{{0, 0}, size};
  for (const int axis : {0, 1}) {
    const int other = 1 - axis;
    if (min[other] > 0 || max[other] < size[other]) continue;
    if (min[axis] <= 0 && max[axis] > shown.min[axis]) shown.min[axis] = max[axis];
    if (max[axis] >= size[axis] && min[axis] < shown.max[axis]) shown.max[axis] = min[axis];
  }
  if (shown.min == glm::ivec2{0} && shown.max == size) return std::nullopt;
  shown.min = glm::max(shown.min - reach, glm::ivec2{0});
  shown.max = glm::max(glm::min(shown.max + reach, size), shown.min);
  return shown;
}

void Scissor(const PixelBox& box) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
}

}  // namespace

struct FrameRenderer::Passes {
  TextureCache textures;
  RenderTarget scene{RenderTarget::Format::ColorAndDepth};
  SkyPass sky;
  ScenePass layers;
  PostPass post;
  Pass2D flat;
  Batcher batcher;
  int firstFrames = 0;
  bool warm = false;

  /// Has the driver compile one more of the shaders that later frames will need.
  void WarmUp() {
    scene.Bind();
    if (layers.WarmUp()) return;
    RenderTarget::BindWindow(Screen::Size());
    if (flat.WarmUp()) return;
    // The compiler's tables take many megabytes. It comes back should a rare shader need it.
    glReleaseShaderCompiler();
    warm = true;
  }
};

/// What to draw, and where.
struct FrameRenderer::Shot {
  const Camera* camera = Camera::Main();
  glm::ivec2 size{Screen::Size()};
  /// As the user sees it: at the quality level, with the interface and the foreground.
  bool wholeScreen = true;
  /// Null for the window.
  const RenderTarget* target = nullptr;
  int bloomPasses = PostPass::kBloomPasses;
  /// Whether to have the driver compile a shader for later while the device fills the scene.
  bool warmUp = false;
};

FrameRenderer::FrameRenderer(std::function<InterfaceLists()> paintInterface)
    : _paintInterface(std::move(paintInterface)), _passes(std::make_unique<Passes>()) {
  glDisable(GL_DITHER);
}

FrameRenderer::~FrameRenderer() = default;

// A driver may take as long for one shader as a frame is allowed to. So the first frame goes
// without bloom, and each of the next takes on one chore: a pass of the bloom, a slice of a
// texture, or a shader for later.
void FrameRenderer::Draw() {
  Passes& the = *_passes;
  if (the.firstFrames <= PostPass::kBloomPasses) return Render({.bloomPasses = the.firstFrames++});
  const bool uploaded = the.textures.Update();
  Render({.warmUp = !uploaded && !the.warm});
}

Picture FrameRenderer::Capture() { return Capture(Shot{}); }

Picture FrameRenderer::Capture(const Camera& camera, int width, int height) {
  return Capture(Shot{&camera, {width, height}, false});
}

Picture FrameRenderer::Capture(Shot shot) {
  Picture picture = Picture::Blank(shot.size.x, shot.size.y);
  RenderTarget target{RenderTarget::Format::Color};
  target.Resize(shot.size);
  shot.target = &target;
  _passes->textures.Update();
  Render(shot);
  target.ReadInto(picture);
  return picture;
}

void FrameRenderer::FinishLoading() {
  _passes->sky.FinishLoading();
  _passes->textures.FinishLoading();
}

void FrameRenderer::WaitForDevice() { glFinish(); }

FrameRenderer::Statistics FrameRenderer::Stats() const {
  return {_drawCalls, GlHandle::LiveCount(), _errors};
}

void FrameRenderer::Render(const Shot& shot) {
  Passes& the = *_passes;

  const float scale = shot.wholeScreen ? Graphics::Quality().renderScale : 1;
  const Vec2 size = glm::ceil(Vec2{shot.size} * scale);
  PostProfile effects = EffectsOf(shot.camera);
  the.scene.Resize(size);
  the.scene.Bind();
  const std::uint64_t callsBefore = Geometry::DrawCallCount();

  Color flash = kClear;
  const auto drawLayer = [&](Layer layer, const View& view) {
    the.batcher.Collect(layer, view, effects.antialiasing);
    the.layers.Draw(the.batcher);
    if (the.batcher.Flash().a > flash.a) flash = the.batcher.Flash();
  };
  const View foreground = View::Foreground(size);
  const View world = shot.camera ? shot.camera->ViewFor(size) : foreground;

  // What an opaque panel of the interface hides is not drawn.
  const InterfaceLists lists = _paintInterface();
  const std::optional<PixelBox> shown =
      shot.wholeScreen ? ShownPart(lists.overlay, shot.size, world.UnitScale() / scale)
                       : std::nullopt;
  if (shown) {
    // What stays beneath is dark, so that nothing left from earlier frames blooms at its edge.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    Scissor(shown->Scaled(scale));
  }

  the.sky.Draw(*Sky::Current(), world);
  // Lets the device fill the sky while the world is being batched.
  glFlush();
  if (shot.camera) drawLayer(Layer::World, world);
  if (shot.wholeScreen) {
    the.flat.Draw(lists.backdrop, Pass2D::Onto::Scene);
    drawLayer(Layer::Foreground, foreground);
  }

  glDisable(GL_SCISSOR_TEST);
  // A software rasteriser fills the scene on its threads while this one waits on the compiler.
  if (shot.warmUp) {
    glFlush();
    the.WarmUp();
  }
  if (effects.bloomEnabled)
    the.post.Bloom(the.scene, effects.bloom, world.UnitScale(), shot.bloomPasses);
  if (shot.bloomPasses < PostPass::kBloomPasses) effects.bloomEnabled = false;
  if (shot.target) {
    shot.target->Bind();
  } else {
    RenderTarget::BindWindow(shot.size);
  }
  if (shown) Scissor(*shown);
  the.post.Composite(the.scene, shot.size, effects, flash);
  glDisable(GL_SCISSOR_TEST);
  if (shot.wholeScreen) the.flat.Draw(lists.overlay, Pass2D::Onto::Screen);

  _drawCalls = static_cast<int>(Geometry::DrawCallCount() - callsBefore);
  ReportErrors();
}

void FrameRenderer::ReportErrors() {
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR && ++_errors <= kMostErrorsLogged) {
    Log::Error("OpenGL error {:#x}", error);
  }
}

}  // namespace engine
