/*
 * Builds the registry of component types that a scene's records may carry, along with the methods
 * that they may call by name. Four helpers each register one group of types on the same registry,
 * which then leaves as a pointer to const. Rings are not components and take another path:
 * ReadValue chooses the kind of ring by a field of its record, fills it through ReadRing and
 * charges its pieces to the builder's allowance.
 */
#include "scenes/SceneComponents.h"

#include "app/catalogue/ActivationBeginFrequency.h"
#include "app/globe/DontFlipCamera.h"
#include "app/globe/FollowCamera.h"
#include "app/globe/MeshToGlobalMap.h"
#include "app/globe/RotateAroundY.h"
#include "app/globe/RotationLimiter.h"
#include "app/globe/SetCameraLock.h"
#include "app/globe/SilverEarthActivator.h"
#include "app/globe/TransitionCamera.h"
#include "app/globe/ZoomLimiter.h"
#include "app/pyramids/PyramidVisual.h"
#include "app/scanners/ColorPulse.h"
#include "app/scanners/LinePingSystem.h"
#include "app/scanners/Pulse.h"
#include "app/scanners/RadialCreator.h"
#include "app/scanners/RadialGameObjectSO.h"
#include "app/scanners/RadialSliceSO.h"
#include "app/scanners/RingPulser.h"
#include "app/scanners/Scanner.h"
#include "app/shell/ShowPopup.h"
#include "app/visuals/Anchor3DInUI.h"
#include "app/visuals/AnimateFlare.h"
#include "app/visuals/CallActionWhenInvisible.h"
#include "app/visuals/CanvasChildrenScalar.h"
#include "app/visuals/CirclePulse.h"
#include "app/visuals/CleanupOnPlay.h"
#include "app/visuals/DisableGameObjectAfterTime.h"
#include "app/visuals/DynaSphere.h"
#include "app/visuals/EnableDisableTiming.h"
#include "app/visuals/FairyMovement.h"
#include "app/visuals/Icosahedron.h"
#include "app/visuals/KihaActivation.h"
#include "app/visuals/LensFlareBrightnessByCameraDistance.h"
#include "app/visuals/LookAtCamera.h"
#include "app/visuals/MedicineWheel.h"
#include "app/visuals/ModifyPostProcessing.h"
#include "app/visuals/MoveSinSphere.h"
#include "app/visuals/RemoveScriptAfterTime.h"
#include "app/visuals/RotateAround.h"
#include "app/visuals/SetBloom.h"
#include "app/visuals/Spriteling.h"
#include "app/visuals/SpritelingManager.h"
#include "app/visuals/SystemSwitches.h"
#include "app/visuals/Tesseract.h"
#include "app/visuals/TesseractLineFizzle.h"
#include "app/visuals/TetrahedronLR.h"
#include "app/visuals/TweenGravityForceField.h"
#include "app/visuals/TweenScale.h"
#include "app/visuals/VantorPlexus.h"
#include "app/widgets/MobileColliderTest.h"
#include "app/widgets/RemoveIfPlatform.h"
#include "app/widgets/ScreenFlash.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Range.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LensFlare.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LiquidVolume.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Spline.h"

namespace aurelith {
namespace {

/// What one piece of a ring counts against a scene's allowance, besides its vertices.
constexpr std::size_t kRingPieceCost = 100;

// Fills a new ring in two passes over one record: first the fields that it inherits from
// RadialComponentSO, then those of its own type. Finish closes the record, so it has to follow
// both passes.
template <class Ring>
std::shared_ptr<Ring> ReadRing(SceneRecord& record) {
  auto ring = std::make_shared<Ring>();
  record.ReadFields<RadialComponentSO>(*ring);
  record.ReadFields(*ring);
  record.Finish();
  return ring;
}

/// The arguments of `SpritelingManager::SetSpritelingCircle`.
struct SwarmCircle {
  // SetSwarmCircle dereferences this, so a record that makes the call has to name a target.
  Ref<Object> target;
  bool bothDirections = true;
  Range speed;
  Range radius;
  Range y;

  // Pairs each name in the record with the member that receives it. The strings belong to the
  // scene data: a member can be renamed freely, but a changed string no longer matches existing
  // records.
  static constexpr auto Fields() {
    return std::tuple{Field{"target", &SwarmCircle::target},
                      Field{"bothDirections", &SwarmCircle::bothDirections},
                      Field{"speed", &SwarmCircle::speed}, Field{"radius", &SwarmCircle::radius},
                      Field{"y", &SwarmCircle::y}};
  }
};

// Spreads one record of arguments over the eight parameters of the static method, with each Range
// giving its min and then its max. The manager goes unused, but an offered function receives the
// component that it is called on.
void SetSwarmCircle(SpritelingManager& /*manager*/, const SwarmCircle& circle) {
  SpritelingManager::SetSpritelingCircle(*circle.target, circle.bothDirections, circle.speed.min,
                                         circle.speed.max, circle.radius.min, circle.radius.max,
                                         circle.y.min, circle.y.max);
}

// Turns a flash, which is a routine that runs over several frames, into a plain function that
// starts it and returns. The routine is a template argument, so each instance is an ordinary
// function without state that Offer can take.
template <Routine (*kFlash)(float)>
void StartFlash(ScreenFlash& flash, float time) {
  // Without this, a fade to transparent that begins during a fade to white would run alongside it,
  // and both would drive the same flash.
  flash.StopAllRoutines();
  flash.StartRoutine(kFlash(time));
}

// Registers the types from left to right, for components that offer no methods. One that offers
// some needs its own Add, whose result takes the Offer calls.
template <class... Types>
void AddEach(ComponentRegistry& registry) {
  (registry.Add<Types>(), ...);
}

// Components that run by themselves once they are in a scene, apart from TweenScale, which a scene
// can also start by name.
void AddSmallBehaviours(ComponentRegistry& registry) {
  AddEach<Anchor3DInUI, AnimateFlare, CallActionWhenInvisible, CanvasChildrenScalar, CirclePulse,
          CleanupOnPlay, DisableGameObjectAfterTime, EnableDisableTiming, FairyMovement,
          Icosahedron, KihaActivation, LensFlareBrightnessByCameraDistance, LookAtCamera,
          MobileColliderTest, MoveSinSphere, RemoveIfPlatform, RemoveScriptAfterTime, RotateAround,
          RotateAroundY, TweenGravityForceField>(registry);
  // The string is the name that scene data calls. It matches the method here, but nothing ties the
  // two together, so renaming the method must leave the string alone.
  registry.Add<TweenScale>().Offer("RunTween", &TweenScale::RunTween);
}

/// What reaches out of a scene, to the camera, the Earth view or the shell.
void AddSwitches(ComponentRegistry& registry) {
  AddEach<DolphinDeactivator, EarthActivator, FollowCamera, ModifyPostProcessing,
          SilverEarthActivator, ZovezuvStarActivator, ZovezuvStarDeactivator>(registry);
  AddEach<DontFlipCamera, RotationLimiter, SetCameraLock, TransitionCamera, ZoomLimiter>(registry);
  // The type given to Offer is that of the one argument which the call carries; an Offer without
  // it takes none.
  registry.Add<SetBloom>().Offer<float>("UpdateBloom", &SetBloom::UpdateBloom);
  registry.Add<ScreenFlash>()
      .Offer<float>("FlashToWhite", StartFlash<ScreenFlash::FlashToWhite>)
      .Offer<float>("FlashToTransparent", StartFlash<ScreenFlash::FlashToTransparent>);
  registry.Add<ShowPopup>();
  registry.Add<ActivationBeginFrequency>().Offer("PlayFrequency",
                                                 &ActivationBeginFrequency::PlayFrequency);
}

// Two ways of offering a method meet here: member pointers where the method belongs to the
// component, and a free function or a lambda where it is static and has no use for the component.
void AddVisuals(ComponentRegistry& registry) {
  AddEach<DynaSphere, PyramidVisual, MeshToGlobalMap, Spriteling, Tesseract, TesseractLineFizzle,
          TetrahedronLR>(registry);
  registry.Add<MedicineWheel>()
      .Offer("GenerateInnerCircle", &MedicineWheel::GenerateInnerCircle)
      .Offer("GenerateOuterCircle", &MedicineWheel::GenerateOuterCircle);
  registry.Add<SpritelingManager>()
      .Offer<SwarmCircle>("SetSpritelingCircle", SetSwarmCircle)
      .Offer("DefaultSpritelingZone",
             [](SpritelingManager&) { SpritelingManager::DefaultSpritelingZone(); });
  registry.Add<VantorPlexus>().Offer<float>("FadeOut", &VantorPlexus::FadeOut);
}

// RingPulser and Scanner offer the same two names. They don't clash, since each name is offered on
// the registration of its own component type.
void AddRingsAndPings(ComponentRegistry& registry) {
  AddEach<ColorPulse, Pulse>(registry);
  registry.Add<LinePingSystem>().Offer("TestAddRandomPointOnSphere",
                                       &LinePingSystem::TestAddRandomPointOnSphere);
  registry.Add<RadialCreator>().Offer("CreateSlices", &RadialCreator::CreateSlices);
  registry.Add<RingPulser>()
      .Offer("StartPulse", &RingPulser::StartPulse)
      .Offer("EndPulse", &RingPulser::EndPulse);
  registry.Add<Scanner>()
      .Offer("StartPulse", &Scanner::StartPulse)
      .Offer("EndPulse", &Scanner::EndPulse);
}

}  // namespace

/// A ring that names a template is made of its copies; any other is made of slices.
static void ReadValue(const SceneValue& value, std::shared_ptr<RadialComponentSO>& ring) {
  // The two kinds have different fields, so the choice is made before either is read. The ring is
  // assigned last, once it has been read in full and paid for.
  SceneRecord record(value);
  if (record.Take("_gameObjectPrefab")) {
    const auto copies = ReadRing<RadialGameObjectSO>(record);
    // Twelve copies spend 12 * 100 = 1200. The absolute value keeps a negative count from turning
    // into a huge unsigned number in the product.
    value.Builder().Spend(value, std::abs(copies->_numObjects) * kRingPieceCost);
    ring = copies;
  } else {
    const auto slices = ReadRing<RadialSliceSO>(record);
    // Each slice costs its fixed share plus its resolution, so 8 slices at a resolution of 32
    // spend 8 * (100 + 32) = 1056.
    value.Builder().Spend(
        value, std::abs(slices->_numSlices) * (kRingPieceCost + std::abs(slices->_resolution)));
    ring = slices;
  }
}

// Makes a new registry at each call, so a caller should keep the pointer for as long as it builds
// scenes. A new component that scenes may carry has to be added in one of the four helpers.
std::shared_ptr<const ComponentRegistry> SceneComponents() {
  auto registry = std::make_shared<ComponentRegistry>();
  AddSmallBehaviours(*registry);
  AddSwitches(*registry);
  AddVisuals(*registry);
  AddRingsAndPings(*registry);
  return registry;
}

}  // namespace aurelith
