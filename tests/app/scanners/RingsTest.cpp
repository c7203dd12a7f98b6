/*
 * Covers the rings that scanners draw and the ways they move. The first group builds ring meshes
 * from settings objects and compares vertices, winding and placement with values worked out by
 * hand. The others run depth pulses, colour loops and spreading rings with fixed frame steps, so
 * that positions after a given time are exact. The components are configured before their first
 * frame, and rebuilding must replace the earlier result rather than add to it.
 */
#include "app/scanners/Pulse.h"
#include "app/scanners/RadialCreator.h"
#include "app/scanners/RadialGameObjectSO.h"
#include "app/scanners/RadialSliceSO.h"
#include "app/scanners/RingPulser.h"
#include "app/scanners/Scanner.h"
#include "support/Carrying.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using test::Carrying;
using test::Near;
using testing::ElementsAre;
using testing::FloatNear;

// An eighth of a second is exact in binary, so repeated steps add up without rounding.
constexpr float kStep = 0.125f;

Vec3 Polar(float radius, float radians, float z = 0) {
  return {radius * std::cos(radians), radius * std::sin(radians), z};
}

class RadialRings : public testing::Test {
 protected:
  // The common ring: four slices, a quarter of each section left empty, and radii from 9 to 11,
  // which is 10 with half the thickness on either side.
  RadialRings() {
    ring->name = "Band";
    ring->_numSlices = 4;
    ring->_pctSpace = 0.25f;
    ring->_radius = 10;
    ring->_thickness = 2;
    ring->_resolution = 2;
    creator._radialComponents = {ring};
  }

  // The first child is taken as the new group, which is right only if the previous one is already
  // gone.
  Object& Rebuild() {
    creator.CreateSlices();
    return creator.Owner().Child(0);
  }

  static const Mesh& MeshOf(const Object& piece) { return *piece.Need<MeshRenderer>().mesh; }

  // Goes through each piece's own transform, so separate slices and one merged mesh can be
  // compared point by point.
  static std::vector<Vec3> WorldVertices(const Object& group) {
    std::vector<Vec3> vertices;
    for (const Object* piece : group.Children()) {
      for (const Vec3& v : MeshOf(*piece).Vertices()) vertices.push_back(piece->TransformPoint(v));
    }
    return vertices;
  }

  // A locale with decimal commas, which the logged numbers below must follow.
  test::Stage stage{{.locale = "fr_FR"}};
  RadialCreator& creator = Carrying<RadialCreator>();
  std::shared_ptr<RadialSliceSO> ring = std::make_shared<RadialSliceSO>();
};

TEST_F(RadialRings, FlaredSlicesAreCentredInTheirSections) {
  ring->_rotationOffset = 0.5f;
  ring->_zDepth = 4;
  creator._baseRadsOffset = 0.1f;
  const Mesh& mesh = MeshOf(*Rebuild().FindChild("001"));

  // A section is a quarter turn and a slice fills 3/4 of it, 3π/8. Slice 1 is centred at 1.5
  // sections plus the base offset of 0.1, so it begins half a slice, 3π/16, earlier.
  const float from = 1.5f * kPi / 2 + 0.1f - 3 * kPi / 16;
  const float to = from + 3 * kPi / 8;
  EXPECT_THAT(mesh.Vertices(), ElementsAre(Near(Polar(9, from, -2)), Near(Polar(11, from, -2)),
                                           Near(Polar(9, to, -2)), Near(Polar(11, to, -2))));
  EXPECT_EQ(mesh.name, "Band_001");
  EXPECT_EQ(ring->_radiusMin, 9);
  EXPECT_EQ(stage.Logged("radsPerSection:1,570796  radsPerSpace:0,3926991  radsPerSlice:1,178097"),
            1);
}

TEST_F(RadialRings, SlicesOfASetWidthMayReachTheCentre) {
  ring->sliceType = RadialSliceSO::SliceType::SET_WIDTH;
  ring->_radiusType = RadialSliceSO::RadiusType::MIN_MAX;
  ring->_radiusMax = 1;
  ring->_width = 1;
  EXPECT_THAT(
      MeshOf(Rebuild().Child(0)).Vertices(),
      ElementsAre(Near(Vec3{}), Near(Polar(1, -0.0796f)), Near(Vec3{}), Near(Polar(1, 0.0796f))));
}

TEST_F(RadialRings, FacesFollowTheFlipUnlessBothAreDrawn) {
  EXPECT_THAT(MeshOf(Rebuild().Child(0)).Indices(), ElementsAre(0, 3, 1, 3, 0, 2));
  creator._flipNormal = true;
  EXPECT_THAT(MeshOf(Rebuild().Child(0)).Indices(), ElementsAre(0, 1, 3, 3, 2, 0));

  ring->_doubleSided = true;
  ring->_movePulse = true;
  ring->_radialRotatePulse = {._duration = 1, ._rotateV3 = {0, 0, 90}};
  Object& group = Rebuild();
  // The second set of four vertices repeats the faces with the opposite winding, so each side has
  // a front whatever the flip says.
  EXPECT_THAT(MeshOf(group.Child(0)).Indices(), ElementsAre(0, 1, 3, 3, 2, 0, 4, 7, 5, 7, 4, 6));
  stage.Frame();
  stage.Run(1, kStep);
  EXPECT_THAT(group.Rotation() * kRight, Near(-kUp));
  // Several rebuilds later there is still a single group.
  EXPECT_EQ(creator.Owner().ChildCount(), 1);
}

TEST_F(RadialRings, ACombinedRingLooksLikeItsSlicesWhateverThePlacementItWasBuiltIn) {
  Object& parent = creator.Owner();
  parent.SetPosition({5, 6, 7});
  parent.SetRotation(Euler(10, 20, 30));
  parent.SetLocalScale(2);
  const auto slices = WorldVertices(Rebuild());

  creator._combineChildrenInRings = true;
  // A parent scaled to zero cannot be inverted, so merging must not depend on undoing the parent's
  // transform. The scale returns to 2 before the comparison, which is exact.
  for (const float scale : {2.0f, 0.0f}) {
    parent.SetLocalScale(scale);
    Object& group = Rebuild();
    parent.SetLocalScale(2);
    ASSERT_EQ(group.ChildCount(), 1);
    EXPECT_EQ(group.Child(0).Name(), "Combined Mesh -Band");
    EXPECT_EQ(WorldVertices(group), slices);
  }
}

TEST_F(RadialRings, TooLowAResolutionBuildsNothing) {
  ring->_resolution = 1;
  creator.CreateSlices();
  EXPECT_EQ(creator.Owner().ChildCount(), 0);
  // The refusal is logged once, with the ring's name.
  EXPECT_EQ(stage.Logged("\"Band\""), 1);
}

TEST_F(RadialRings, CopiesArePlacedAndTurnedAroundTheCentre) {
  const auto copies = std::make_shared<RadialGameObjectSO>();
  copies->_numObjects = 6;
  copies->_radius = 3;
  copies->_scale = 2;
  copies->_baseRotation = {90, 0, 0};
  copies->_gameObjectPrefab = {"Tick", [](Object& tick) { tick.SetLocalScale(4); }};
  creator._radialComponents = {copies};

  const Object& copy = *Rebuild().FindChild("Tick_002");
  // Six copies are a sixth of a turn apart, so number 2 stands at a third. It is turned by the
  // same angle, on top of the base rotation that tips up towards forward.
  EXPECT_THAT(copy.Position(), Near(Polar(3, kTau / 3)));
  EXPECT_THAT(copy.Rotation() * kRight, Near(Polar(1, kTau / 3)));
  EXPECT_THAT(copy.Rotation() * kUp, Near(kForward));
  // The prefab's scale of 4 is multiplied by 2, not replaced.
  EXPECT_EQ(copy.LocalScale(), Vec3{8});
}

TEST_F(RadialRings, AScannerRunsOneColourLoopForEachSliceAfterItsDelay) {
  ring->_material = Material::Create(Shader::Glow);
  ring->_colorPulse_delay = 1;
  creator._colorPurlseSO =
      std::make_shared<ColorPulseSO>(ColorPulseSO{2, {{0, kBlack}, {1, kWhite}}});
  creator.AttachGradientPulseToAllSlices();
  auto& scanner = creator.Owner().Add<Scanner>();
  scanner._createScannerOnStart = true;
  scanner._radialCreator = creator;
  stage.Frame(kStep);
  EXPECT_EQ(stage.Logged("creating scanner with pulses:4"), 1);

  const auto& slice = creator.Owner().Child(0).Child(0).Need<MeshRenderer>();
  for (int showing = 0; showing < 2; ++showing) {
    // After the delay of 1 second, 2.5 seconds are one whole loop of 2 and a quarter of the next:
    // 0.25 on the way from black to white.
    stage.Run(1 + 2.5f, kStep);
    EXPECT_NEAR(slice.material->color.r, 0.25f, 1e-3f);
    EXPECT_EQ(Tweens::Current().Count(), 4);
    // Hiding and showing starts again from the delay. The count of 4 in the second round shows
    // that the old loops were ended.
    scanner.HideScanner();
    scanner.ShowScanner();
  }
  // The slices are coloured through materials of their own; the shared one must stay white.
  EXPECT_EQ(ring->_material->color, kWhite);
}

TEST(DepthPulse, FollowsItsCurveOnceOrForEver) {
  test::Stage stage;
  const auto pulsing = [](float time, bool looping) -> Object& {
    return Pulse::CreateComponent(Object::Create("Ring"), time, 0.5f, 8, Ease::Linear, looping)
        .Owner();
  };
  Object& once = pulsing(1, false);
  Object& looping = pulsing(1, true);
  Object& instant = pulsing(0, true);

  stage.Run(1, kStep);
  // Half of the depth of 8. A second later, one whole period on, the looping ring is at 4 again
  // while the single pulse has returned to 0. A duration of zero leaves its ring at 0.
  EXPECT_NEAR(once.Position().z, 4, 1e-3f);
  stage.Run(1, kStep);
  EXPECT_EQ(once.Position().z, 0);
  EXPECT_NEAR(looping.Position().z, 4, 1e-3f);
  EXPECT_EQ(instant.Position().z, 0);
}

class SpreadingRings : public testing::Test {
 protected:
  /// Of the rings under way, smallest first.
  std::vector<float> Scales() const {
    std::vector<float> scales;
    for (const Object* ring : pulser.Owner().Children()) {
      if (ring->IsShown()) scales.push_back(ring->LocalScale().x);
    }
    // Sorted by size, because the order of the children need not match the order in which the
    // rings set out.
    std::sort(scales.begin(), scales.end());
    return scales;
  }

  test::Stage stage;
  RingPulser& pulser = Carrying<RingPulser>([](auto& c) {
    c._baseRing = {"Ring", [](Object&) {}};
    c._endScale = 5;
  });
};

TEST_F(SpreadingRings, KeepTheirSpacingAndFinishAfterTheEnd) {
  stage.Frame(kStep);
  // Set before the start, this scale must not last: the rings below still follow the configured
  // end scale of 5.
  pulser.UpdateScale(99);
  pulser.StartPulse();
  stage.Run(20 + kStep, kStep);
  EXPECT_THAT(Scales(), ElementsAre(FloatNear(1.5f, 1e-3f), FloatNear(3.5f, 1e-3f)));
  // More children than visible rings: finished ones stay hidden below the pulser.
  EXPECT_EQ(pulser.Owner().ChildCount(), 10);

  // No ring sets out after this, but those under way go on. The one at 1.5 grows by 2 a second to
  // 3.5, and a second later it has passed 5 and is gone.
  pulser.EndPulse();
  stage.Run(1, kStep);
  EXPECT_THAT(Scales(), ElementsAre(FloatNear(3.5f, 1e-3f)));
  stage.Run(1, kStep);
  EXPECT_THAT(Scales(), ElementsAre());
}

TEST_F(SpreadingRings, ReturnAtOnceWhenHiddenOrWhenTheyShrinkToNothing) {
  pulser.StartPulse();
  stage.Run(1.5f);
  pulser.Owner().Hide();
  // A start while hidden must not take effect later, when the pulser is shown again.
  pulser.StartPulse();
  pulser.Owner().Show();
  stage.Frame();
  EXPECT_THAT(Scales(), ElementsAre());

  pulser.StartPulse();
  stage.Run(0.5f);
  // A negative speed shrinks the rings, and they have to vanish at zero rather than turn inside
  // out.
  pulser.UpdateSpeed(-1);
  stage.Run(0.5f);
  EXPECT_THAT(Scales(), ElementsAre());
}

TEST_F(SpreadingRings, StayFewAndGoOnWithoutAChainingShare) {
  // With a share of zero a new ring is due as soon as the last one sets out. The pulser must keep
  // going yet create a limited number of them.
  pulser._createNewRingAtPct = 0;
  pulser.StartPulse();
  stage.Run(10, 0.25f);
  EXPECT_GT(Scales().size(), 10);
  EXPECT_LT(pulser.Owner().ChildCount(), 100);
}

}  // namespace
}  // namespace aurelith
