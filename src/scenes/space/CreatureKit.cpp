/*
 * Assembles a creature from sculpted parts and sparkles that share the material of one
 * `Apparition`, so that a change to it reaches them all. The constructor makes that material, and
 * the other methods hang objects below a given parent in the colours of the `Look`.
 */
#include "scenes/space/CreatureKit.h"

#include "app/visuals/creatures/Anatomy.h"
#include "engine/render/ParticleSystem.h"

namespace aurelith {

CreatureKit::CreatureKit(Object& root, const Look& look)
    : apparition(root.Add<Apparition>()), _look(look) {
  apparition.material = Material::Create(Shader::Glass);
  apparition.material->doubleSided = true;
  apparition.material->fill = 0.3f;
  apparition.material->rimPower = 1.6f;
}

SculptureRenderer& CreatureKit::AddPart(Object& parent, std::string name, Sculpture shape,
                                        Vec3 joint) {
  auto& part = parent.AddChild(std::move(name)).Add<SculptureRenderer>();
  // The joint becomes the part's origin, so turning the object swings the part about that point.
  part.Owner().SetLocalPosition(joint);
  part.material = apparition.material;
  part.sculpture = std::move(shape);
  part.skinColor = _look.skin;
  part.strokeColor = _look.stroke;
  part.strokeWidth = _look.strokeWidth;
  return part;
}

CreatureKit::Person CreatureKit::AddHeadAndArms(Object& body) {
  auto& head = AddPart(body, "Head", Anatomy::Head(), Anatomy::kNeck);
  head.skinColor = _look.stroke.WithAlpha(0.6f);
  Person person{.head = head.Owner(),
                .hair = AddPart(head.Owner(), "Hair", Anatomy::Hair()).Owner(),
                .sides = {&body.AddChild("Right"), &body.AddChild("Left")}};
  // Mirrored from right to left, so the same arm and the same shoulder position serve both sides.
  person.sides[1]->SetLocalScale({-1, 1, 1});
  for (std::size_t i = 0; i < person.sides.size(); ++i) {
    person.arms[i] = &AddPart(*person.sides[i], "Arm", Anatomy::Arm(), Anatomy::kShoulder).Owner();
  }
  return person;
}

ParticleSystem& CreatureKit::AddSparkles(Object& parent, Vec3 place, float rate, float size) {
  auto& sparkles = parent.AddChild("Sparkles").Add<ParticleSystem>();
  sparkles.Owner().SetLocalPosition(place);
  sparkles.material = apparition.material;
  sparkles.simulationSpace = ParticleSystem::SimulationSpace::World;
  sparkles.shape.radius = 0.08f;
  sparkles.sprite = SpriteShape::Star;
  sparkles.rate = rate;
  sparkles.lifetime = {1.2f, 3};
  sparkles.speed = {0, size / 3};
  // A size of 7 gives glints of about 2.3 to 7 units, with speeds from 0 to about 2.3.
  sparkles.size = {size / 3, size};
  sparkles.colorRange = {{0, _look.skin.WithAlpha(1)}, {1, kWhite}};
  // A glint that lives for 2 seconds is at its brightest after 0.2 and then fades until its end.
  sparkles.colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.1f, kWhite}, {1, kWhite.WithAlpha(0)}};
  sparkles.twinkle = 0.5f;
  sparkles.twinkleRate = 1.5f;
  return sparkles;
}

}  // namespace aurelith
