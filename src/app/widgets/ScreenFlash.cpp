/*
 * Fades the view by writing a material's blend in each frame of a routine, from 0 to 1 or back,
 * and ends exactly on the target value.
 */
#include "app/widgets/ScreenFlash.h"

#include "engine/render/MeshRenderer.h"

namespace aurelith {

namespace {

constexpr char kBlend[] = "_Blend";

}  // namespace

Routine ScreenFlash::FlashToWhite(float time) { return Instance().cFlash(0, 1, time); }

Routine ScreenFlash::FlashToTransparent(float time) { return Instance().cFlash(1, 0, time); }

void ScreenFlash::OnCreate() {
  // Taken by reference, so that a material created here is also the one that the renderer holds.
  std::shared_ptr<Material>& material = Owner().Need<MeshRenderer>().material;
  if (!material) material = Material::Create(Shader::Flash);
  _sharedMat = material;
  _sharedMat->SetFloat(kBlend, 0);
}

Routine ScreenFlash::cFlash(float from, float to, float time) {
  // A flash that has never been shown has nothing to wash the view with.
  if (!_sharedMat) co_return;
  co_await EachFrameFor(time,
                        [&](float share) { _sharedMat->SetFloat(kBlend, Lerp(from, to, share)); });
  _sharedMat->SetFloat(kBlend, to);
  // Lets the final value last into the next frame before the caller goes on.
  co_await NextFrame{};
}

}  // namespace aurelith
