/*
 * Turns parsed scene text into a tree of objects within fixed limits. Read returns a recipe, and
 * each use of it runs a new builder. Build first has Describe and AddCopies create the whole tree,
 * queueing each component in _unread, and only then reads the components' fields. That reading
 * calls back into the builder to find objects, share values, count work and make templates, whose
 * copies are built by builders of their own on the same file and shared values.
 */
#include "engine/assets/SceneBuilder.h"

#include <cmath>

#include <fmt/core.h>

namespace engine {
namespace {

using Kind = SceneValue::Kind;

/// What a scene, or one copy of a template within it, may ask for. Work counts the values read,
/// the points made and the particles allowed.
struct Allowance {
  std::size_t objects;
  std::size_t work;
};
// Each builder counts from zero, so the template limits apply to every copy by itself, not to all
// copies together.
constexpr Allowance kSceneAllowance{5'000, 1'000'000};
constexpr Allowance kTemplateAllowance{100, 20'000};

constexpr float kLargestGrowth = 1e6;
// Charged before a component is added. At this price the work allowance alone ends a scene at
// 50,000 components and a template at 1,000.
constexpr std::size_t kComponentCost = 20;
/// How many objects a search by name passes for one unit of work.
constexpr std::size_t kObjectsPerUnit = 16;

/// How each copy of a repeated object differs from the one before, in its parent's space.
struct Repeat {
  int count = 1;
  Vec3 turn;
  Vec3 offset;
  float scale = 1;

  static constexpr auto Fields() {
    return std::tuple{Field{"count", &Repeat::count}, Field{"turn", &Repeat::turn},
                      Field{"offset", &Repeat::offset}, Field{"scale", &Repeat::scale}};
  }

  // The first copy has index 0 and so a growth of 1, whatever the scale.
  float GrowthAt(int index) const { return std::pow(scale, static_cast<float>(index)); }

  // Changes the transform that Describe has set, so it must run after it. The turn swings the copy
  // around the parent's origin, and the offset is added last, neither turned nor scaled. With
  // scale 2 and offset (0, 0, 1), copy 2 of an object at (1, 0, 0) lands at (4, 0, 2).
  void Place(Object& copy, int index) const {
    const auto steps = static_cast<float>(index);
    const Quat rotation = Euler(turn * steps);
    copy.SetLocalPosition(rotation * copy.LocalPosition() * GrowthAt(index) + offset * steps);
    copy.SetLocalRotation(rotation * copy.LocalRotation());
    copy.SetLocalScale(copy.LocalScale() * GrowthAt(index));
  }
};

Repeat ReadRepeat(const SceneValue& value) {
  // A bare number asks for a ring: 6 gives six copies, each turned 60 degrees further about z.
  const bool isRing = value.Is(Kind::Number);
  Repeat repeat = isRing ? Repeat{value.As<int>()} : value.As<Repeat>();
  if (repeat.count < 1) value.Fail("needs a count of 1 or more");
  // Growth rises or falls steadily from 1, so testing the last copy covers them all. Scale 10
  // passes with 7 copies and fails with 8.
  if (std::abs(repeat.GrowthAt(repeat.count - 1)) > kLargestGrowth) value.Fail("grows too large");
  if (isRing) repeat.turn.z = 360 / static_cast<float>(repeat.count);
  return repeat;
}

// Searches depth first, beginning with the object itself. The skipped child is one whose subtree
// the caller has searched already; visited adds up over calls, to be paid for afterwards.
Object* FindWithin(Object& object, std::string_view name, const Object* skipped,
                   std::size_t& visited) {
  ++visited;
  if (object.Name() == name) return &object;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.Child(i);
    if (&child == skipped || child.IsDestroyed()) continue;
    if (Object* found = FindWithin(child, name, nullptr, visited)) return found;
  }
  return nullptr;
}

}  // namespace

Template SceneBuilder::Read(std::string name, std::string_view json,
                            std::shared_ptr<const ComponentRegistry> registry) {
  // The recipe shares ownership of the parsed file and the registry, since the nodes and types are
  // used by pointer whenever it runs.
  const auto file = std::make_shared<const File>(File{SceneNode::Parse(json), std::move(registry)});
  return {std::move(name), [file](Object& root) {
            SceneBuilder(file, std::make_shared<SharedValues>(), root).Build(*file->root, {});
          }};
}

SceneBuilder::SceneBuilder(std::shared_ptr<const File> file, std::shared_ptr<SharedValues> shared,
                           Object& root, std::optional<Home> home)
    : _file(std::move(file)), _shared(std::move(shared)), _root(root), _home(std::move(home)) {}

void SceneBuilder::Build(const SceneNode& node, SceneValue::Copy copy) {
  SceneRecord root(SceneValue(node, {this, &_root, copy}));
  // Takes the definitions out of the root's fields, or Describe would reject them as unknown. A
  // template is not given this, so a "define" inside one fails.
  if (!_home) {
    if (const auto definitions = root.Take("define")) definitions->Expect(Kind::Record);
  }
  Describe(root, _root);

  // All objects and components exist by now, so fields may refer to later ones. Templates met here
  // fill the queue of their own builder, not this one.
  for (const Unread& unread : _unread) {
    SceneRecord fields(unread.fields);
    unread.component->SetEnabled(fields.Get("enabled", true));
    unread.type->read(*unread.component, fields);
    fields.Finish();
  }
}

void SceneBuilder::AddCopies(const SceneValue& value, Object& parent) {
  const std::optional<SceneValue> repeated = SceneRecord(value).Take("repeat");
  const Repeat repeat = repeated ? ReadRepeat(*repeated) : Repeat{};
  for (int index = 0; index < repeat.count; ++index) {
    const std::size_t limit = (_home ? kTemplateAllowance : kSceneAllowance).objects;
    // The count runs over the whole tree below the root, and the test comes before the object is
    // made.
    if (++_objectCount > limit) value.Fail(fmt::format("makes more than {} objects", limit));

    Object& object = parent.AddChild({});
    SceneRecord record(repeated ? value.For(object, {{index, repeat.count}}) : value.For(object));
    // Each copy is read through a new record, so the field has to be taken again to keep Describe
    // from rejecting it.
    record.Take("repeat");
    Describe(record, object);
    repeat.Place(object, index);
  }
}

void SceneBuilder::Describe(SceneRecord& record, Object& object) {
  object.SetName(record.Get("name", object.Name()));
  object.SetTag(record.Get("tag", object.Tag()));
  object.SetShown(!record.Get("hidden", false));
  object.SetLocalPosition(record.Get("position", Vec3{}));
  object.SetLocalRotation(record.Get("rotation", Quat{}));
  object.SetLocalScale(record.Get("scale", Vec3{1}));
  // Taken before the loop over the remaining fields, which accepts nothing but component names
  // with a capital first letter.
  const std::optional<SceneValue> children = record.Take("children");

  for (const SceneNode* member : record.Untaken()) {
    const bool isComponent = !member->key.empty() && member->key[0] >= 'A' && member->key[0] <= 'Z';
    if (!isComponent) member->Fail("there is no such field");
    const ComponentRegistry::Type& type = Registry().Need(*member, member->key);
    for (const SceneValue& fields : record.Value().Below(*member).OneOrMany()) {
      Spend(fields, kComponentCost);
      _unread.push_back({&type.add(object), &type, fields});
    }
  }
  if (!children) return;
  for (const SceneValue& child : children->Items()) AddCopies(child, object);
}

const SceneNode* SceneBuilder::Definition(std::string_view name) const {
  // Looks at the root of the file, not of the tree being built, so templates can use the scene's
  // definitions too.
  const SceneNode* definitions = _file->root->Find("define");
  return definitions ? definitions->Find(name) : nullptr;
}

void SceneBuilder::Spend(const SceneValue& value, std::size_t units) {
  _spent += units;
  if (_spent > (_home ? kTemplateAllowance : kSceneAllowance).work) {
    value.Fail("is more than a scene can hold");
  }
}

Object& SceneBuilder::FindObject(const SceneValue& value, std::string_view name) {
  // The answer depends on which object asks, so a value made from it must not be kept by Share.
  NoteVariation();
  if (name.empty()) return value.Subject();
  Object* found = FindOutwards(value, name, &value.Subject(), &_root);
  // A template looks through its own tree first, then outwards from the object that holds it.
  if (!found && _home) found = FindOutwards(value, name, _home->object.Get(), _home->root.Get());
  if (!found) value.Fail(fmt::format("there is no object \"{}\"", name));
  return *found;
}

Object* SceneBuilder::FindOutwards(const SceneValue& value, std::string_view name, Object* from,
                                   const Object* limit) {
  std::size_t visited = 0;
  Object* found = nullptr;
  // Each round climbs to the parent and skips the branch just searched, so no object is visited
  // twice. The loop ends once limit itself has been searched, or at once when there is no starting
  // object.
  for (const Object* searched = nullptr; from && !found && (!searched || searched != limit);
       searched = std::exchange(from, from->Parent())) {
    found = FindWithin(*from, name, searched, visited);
  }
  Spend(value, visited / kObjectsPerUnit);
  return found;
}

std::shared_ptr<void> SceneBuilder::Share(const SceneNode& node, std::type_index type,
                                          const std::function<std::shared_ptr<void>()>& make) {
  if (const auto kept = _shared->find({&node, type}); kept != _shared->end()) return kept->second;
  // A rise in the counter during make shows that the result varies by copy. Nested calls raise the
  // same counter, so a value built from a varying one is not kept either.
  const std::size_t variationsBefore = _variations;
  std::shared_ptr<void> made = make();
  if (_variations == variationsBefore) _shared->emplace(std::pair{&node, type}, made);
  return made;
}

Template SceneBuilder::MakeTemplate(const SceneValue& value) {
  if (_home) value.Fail("a template cannot hold another");
  // The node is a bare pointer into the file's tree, which the captured file keeps alive.
  const auto build = [file = _file, shared = _shared, home = Home{value.Subject(), _root},
                      node = &value.Node(), copy = value.CopyOf()](Object& root) {
    SceneBuilder builder(file, shared, root, home);
    builder.Build(*node, copy);
    return builder._spent;
  };
  // The scene is still being built, so nothing in the trial comes to life.
  Object& trial = _root.AddChild({});
  // The trial's work is charged to the scene as well, on top of the template's own limit.
  Spend(value, build(trial));
  trial.DestroyImmediately();
  return {trial.Name(), build};
}

}  // namespace engine
