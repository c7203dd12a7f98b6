#include "app/visuals/RotateAround.h"
#include "app/visuals/creatures/Anatomy.h"
#include "app/visuals/creatures/DriftToFaceCamera.h"
#include "app/visuals/creatures/Swimmer.h"
#include "scenes/space/CreatureKit.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

constexpr float kDegreesPerSecond = 13;
constexpr CreatureKit::Look kLook{.skin = Color::Hex(0x3fb4f5, 0.36f),
                                  .stroke = Color::Hex(0xaeefff, 0.7f),
                                  .strokeWidth = 0.24f};

struct Dolphin {
  float length;
  float radius;  ///< Of its round.
  float depth;   ///< Behind the plane of the round.
  float startDegrees;
  float leapPhase;
};

// A mother with her calf, a pair, and one by itself.
constexpr std::array<Dolphin, 5> kPod{{
    {.length = 30, .radius = 59, .depth = 0, .startDegrees = -20, .leapPhase = 0},
    {.length = 17, .radius = 69, .depth = 4, .startDegrees = -32, .leapPhase = 0.3f},
    {.length = 28, .radius = 57, .depth = 2, .startDegrees = 125, .leapPhase = 2},
    {.length = 25, .radius = 68, .depth = 8, .startDegrees = 104, .leapPhase = 2.5f},
    {.length = 27, .radius = 60, .depth = 4, .startDegrees = 225, .leapPhase = 4},
}};

void BuildDolphin(Object& round, const Dolphin& dolphin) {
  Object& root = round.AddChild("Dolphin");
  root.SetLocalScale(dolphin.length);
  auto& swimmer = root.Add<Swimmer>();
  swimmer.radius = dolphin.radius;
  swimmer.depth = dolphin.depth;
  swimmer.speed = glm::radians(kDegreesPerSecond) * dolphin.radius;
  swimmer.angle = glm::radians(dolphin.startDegrees);
  swimmer.leapHeight = 3.6f;
  swimmer.leapPhase = dolphin.leapPhase;
  // Rolled a little, or the flukes would be seen edge-on.
  swimmer.roll = -20;

  CreatureKit kit(root, kLook);
  kit.apparition.vanishingDistance = 35;
  kit.AddPart(root, "Body", Anatomy::Dolphin()).bend = [swimmer = Ref<Swimmer>(swimmer)](Vec3 at) {
    return swimmer->Bend(at);
  };
  kit.AddSparkles(root, {0, -0.05f, -0.45f}, 18, 7);
}

}  // namespace

void BuildDolphins(Object& pod) {
  // They keep to the rim of the globe, where they are seen from the side and hide no pyramid. The
  // round is tilted, and the tilt wanders, so that they pass nearer and farther.
  Object& facing = pod.AddChild("Facing");
  facing.Add<DriftToFaceCamera>().lag = 2.5f;
  Object& wander = facing.AddChild("Wander");
  RotateAround::CreateComponent(wander, {0, 0, -360}, 170);
  Object& round = wander.AddChild("Round");
  round.SetLocalRotation(Euler(0, 18, 0));
  for (const Dolphin& dolphin : kPod) BuildDolphin(round, dolphin);
}

}  // namespace aurelith
