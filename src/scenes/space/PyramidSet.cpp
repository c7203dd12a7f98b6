/*
 * Sets up the pyramids: their shared materials, the services beside them and the set that places
 * them. No pyramid is built here directly. The set receives a prototype, a name with a function
 * that builds one pyramid on an empty object, along with the file, path and radius to work from.
 * One Looks runs through all of it by shared pointers, so every pyramid and edge line uses the
 * same few materials. The meshes of the halves and the points of the lines are left for the
 * components to fill in.
 */
#include "app/pyramids/LevelPalette.h"
#include "app/pyramids/LocationReader.h"
#include "app/pyramids/Pyramid.h"
#include "app/pyramids/PyramidAudioPlayer.h"
#include "app/pyramids/PyramidDataLoader.h"
#include "app/pyramids/PyramidGeneration.h"
#include "app/pyramids/PyramidGlow.h"
#include "app/pyramids/PyramidVisual.h"
#include "app/pyramids/Pyramids.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LiquidVolume.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/Theme.h"
#include "scenes/space/Space.h"

namespace aurelith {

namespace {

using SharedMaterial = std::shared_ptr<Material>;

// Lets a material be written as a braced list with named fields, and moves it to the heap by
// copying it.
SharedMaterial Shared(const Material& material) { return std::make_shared<Material>(material); }

/// All pyramids share these, and tint them. Shadow and halo go down first, and the jewel on top.
struct Looks {
  // Alpha blending is what lets a nearly black colour darken what lies behind it; added as light
  // it would hardly show.
  SharedMaterial shadow = Shared({.blendMode = BlendMode::Alpha,
                                  .depthTest = false,
                                  .order = 1,
                                  .color = Color::Hex(0x02030a)});
  // Draws one side of the faces only, so their winding matters wherever this material is used.
  SharedMaterial glass = Shared({.shader = Shader::Glass,
                                 .blendMode = BlendMode::Alpha,
                                 .doubleSided = false,
                                 .order = 2,
                                 .color = kWhite.WithAlpha(0.92f),
                                 .fill = 0.3f,
                                 .rimPower = 2.5f});
  SharedMaterial liquid = Shared({.shader = Shader::Liquid,
                                  .doubleSided = false,
                                  .order = 2,
                                  .color = kWhite.WithAlpha(0.45f)});
  SharedMaterial edge = Shared({.order = 2, .color = kWhite.WithAlpha(0.62f)});
  SharedMaterial beam = Shared({.order = 2, .color = kWhite.Brighter(1.5f), .softness = 0.8f});
  SharedMaterial sparkle = Shared({.depthTest = false, .order = 2});
  SharedMaterial halo = Shared({.depthTest = false, .order = 1});
};

// Gives a line its material and local space only. Its points are left to whoever uses it, and
// being local they move with the object.
void AddLine(Object& object, const SharedMaterial& material) {
  auto& line = object.Add<LineRenderer>();
  line.useWorldSpace = false;
  line.material = material;
}

/// Upside down, which brings a half's mesh in line with its edges.
MeshRenderer& AddFaces(Object& half, std::string name, const SharedMaterial& material) {
  // A half turn keeps the winding of the faces, which the one-sided glass and liquid rely on. A
  // scale of -1 would turn the faces inside out.
  auto& faces = half.AddChild(std::move(name)).Add<MeshRenderer>();
  faces.Owner().SetLocalRotation(Euler(180, 0, 0));
  faces.material = material;
  return faces;
}

// A second set of faces in the same half, with the liquid's material. The visual and the volume
// sit on the same object as the renderer, and the visual refers to both.
void AddLiquid(Object& bottomHalf, const Looks& looks) {
  MeshRenderer& vessel = AddFaces(bottomHalf, "Liquid", looks.liquid);
  auto& visual = vessel.Owner().Add<PyramidVisual>();
  visual._meshFilter = vessel;
  visual.liquidVolume = vessel.Owner().Add<LiquidVolume>();
}

// At rest the halves lie base to base, as an eight-sided jewel that hovers on its point.
void BuildPyramid(Object& root, const Looks& looks) {
  root.SetTag(Pyramids::kPyramidTag);
  Object& jewel = root.AddChild("Jewel");
  // Lays the jewel's own y axis along the root's z axis, so what is stacked along y below it runs
  // along z for the root.
  jewel.SetLocalRotation(Euler(90, 0, 0));

  auto& pyramid = root.Add<Pyramid>();
  pyramid._bottomPyramid = jewel.AddChild("Bottom Half");
  pyramid._topPyramid = jewel.AddChild("Top Half");
  // Measured along the jewel's own axis, before its quarter turn, so the shift has to follow the
  // height that the meshes are generated with.
  pyramid._topPyramid->SetLocalPosition(kUp * PyramidGeneration::kHeight);
  pyramid._bottomMesh = AddFaces(*pyramid._bottomPyramid, "Faces", looks.glass);
  pyramid._topMesh = AddFaces(*pyramid._topPyramid, "Faces", looks.glass);
  AddLiquid(*pyramid._bottomPyramid, looks);
  pyramid.pyramidOffset = 3.6f;
  pyramid._levitationCurve = Ease::InOut;
  // Nearly all of the beam's length lies off the screen, so it starts slowly.
  pyramid._beamActivationCurve = Ease::InStrong;
  // Hangs from the root and not from the jewel, so it does not share the jewel's quarter turn. It
  // stays hidden until it is needed.
  pyramid._beam = root.AddChild("Beam");
  pyramid._beam->Hide();
  AddLine(*pyramid._beam, looks.beam);

  auto& glow = root.Add<PyramidGlow>();
  glow.material = looks.halo;
  glow._sparkle = looks.sparkle;
  glow._shadow = looks.shadow;
  glow._jewel = jewel;
  // The collider sits on the root, on the same object as the tag, so something that hits it can
  // find both the tag and the pyramid there.
  glow._target = root.Add<SphereCollider>();
}

/// What has to go on while the set is hidden.
void BuildServices(const Looks& looks) {
  // An object at the top level and not a child of the set, so hiding the set leaves it running.
  Object& services = Object::Create("Pyramid Services");
  // The function holds its own shared pointer to the material, which keeps it alive after the
  // local Looks is gone.
  services.Add<PyramidGeneration>()._lineRenderer = {
      "Edge", [material = looks.edge](Object& edge) { AddLine(edge, material); }};

  auto& sound = services.Add<PyramidAudioPlayer>();
  sound._maxPyramidsPlaying = 6;
  sound._pyramidSound = "PyramidHum";
  sound._pyramidMixerGroup =
      std::make_shared<AudioGroup>(AudioGroup{.volume = 0.6f, .ceiling = 0.9f});

  auto& palette = services.Add<LevelPalette>();
  palette._Ruby = Theme::kRuby;
  palette._Amethyst = Theme::kAmethyst;
  palette._Turquoise = Theme::kTurquoise;
  palette._Luminescence = Theme::kLuminescence;
  palette._Emerald = Theme::kEmerald;
  palette._Master = Theme::kGold;
}

}  // namespace

Object& BuildPyramidSet() {
  const Looks looks;
  BuildServices(looks);

  Object& set = Object::Create("Pyramids");
  auto& pyramids = set.Add<Pyramids>();
  pyramids.PyramidXMLRoot = kPlacemarkXPath;
  pyramids.earthRadius = kGlobeRadius;
  pyramids.kmlFileName = std::string("/") + kLocationsFile;
  // Captured by value, because pyramids can be built long after this function has returned and a
  // reference would dangle by then. The copy holds seven pointers and not seven materials, so the
  // pyramids still share them.
  pyramids.pyramidPrototype = {"Pyramid", [looks](Object& root) { BuildPyramid(root, looks); }};
  pyramids._pyramidHolder = set.AddChild("Holder");
  // A hidden pattern with the same material as the edges.
  pyramids.LineRendererReference = set.AddChild("Reference Line");
  pyramids.LineRendererReference->Hide();
  AddLine(*pyramids.LineRendererReference, looks.edge);
  // Added last, when the set on the same object already has its file, path, prototype and holder.
  set.Add<PyramidDataLoader>();
  return set;
}

}  // namespace aurelith
