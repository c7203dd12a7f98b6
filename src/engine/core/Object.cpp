/*
 * Keeps the tree of objects: ownership of children and components, which objects are active, and
 * where each is placed. Showing, moving and destroying first settle the flags of the whole
 * subtree, and only then let components react through Create, Refresh and Finish. Setters of the
 * placement merely mark the subtree as moved; UpdateLocalToWorld clears the mark and rebuilds the
 * matrix from the parent's. When an object is destroyed its references expire at once, while its
 * disposal is left to the World.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace engine {

Object& Object::Create(std::string name) {
  return World::Current().Root().AddChild(std::move(name));
}

Object* Object::Find(std::string_view name) { return World::Current().Root().FindBelow(name); }

Object::Object(std::string name, Object* parent)
    : _active(!parent || parent->_active), _parent(parent), _name(std::move(name)) {}

Object::~Object() = default;

// ---- Showing and destroying

void Object::SetShown(bool shown) {
  if (std::exchange(_shown, shown) != shown) NoteTreeChange();
  RefreshActive();
}

void Object::NoteTreeChange() {
  for (const Object* object : {this, _parent}) {
    if (!object || object->_destroyed) continue;
    for (const auto& component : object->_components) {
      if (!component->_destroyed) component->OnTreeChanged();
    }
  }
}

// Create runs for the affected components before the first Refresh, so a component being enabled
// finds its neighbours created. The active test is made anew for each, because an earlier Create
// may have hidden the object again.
void Object::RefreshActive() {
  std::vector<Component*> affected;
  PropagateActive(affected);
  for (Component* component : affected) {
    if (component->Owner().IsActive()) component->Create();
  }
  for (Component* component : affected) component->Refresh();
}

void Object::PropagateActive(std::vector<Component*>& affected) {
  const bool active = _shown && !_destroyed && _parent->_active;
  // What lies below depends on the tree above only through this flag, so if it is unchanged the
  // walk can end here.
  if (active == _active) return;
  _active = active;
  for (const auto& component : _components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : _children) child->PropagateActive(affected);
}

void Object::Destroy() {
  if (_destroyed) return;
  End({this});
  World::Current().Discard(*this);
}

void Object::DestroyImmediately() {
  Destroy();
  // Also reached when Destroy ran earlier, so an object awaiting disposal can still leave the tree
  // now. The World takes ownership, which keeps the object alive for code still running inside it.
  if (_parent) World::Current().KeepUntilEndOfFrame(Detach());
}

void Object::DestroyChildren() {
  while (!_children.empty()) _children.back()->DestroyImmediately();
}

void Object::End(const std::vector<Object*>& objects) {
  std::vector<Component*> components;
  for (Object* object : objects) {
    object->CollectComponents(Reach::All, components);
    object->MarkDestroyed();
    // The object is marked as destroyed by now, so only its parent's components are told.
    object->NoteTreeChange();
  }
  // References stay good through both rounds, so that the last words can still reach a neighbour.
  for (Component* component : components) component->Refresh();
  for (Component* component : components) component->Finish();
  for (Object* object : objects) object->ExpireTree();
}

void Object::MarkDestroyed() {
  _destroyed = true;
  _active = false;
  for (const auto& child : _children) child->MarkDestroyed();
}

void Object::ExpireTree() {
  Expire();
  for (const auto& component : _components) {
    component->_destroyed = true;
    component->Expire();
  }
  for (const auto& child : _children) child->ExpireTree();
}

// ---- The tree

Object& Object::AddChild(std::string name) {
  Object& child = *_children.emplace_back(std::make_unique<Object>(std::move(name), this));
  child.NoteTreeChange();
  return child;
}

void Object::SetParent(Object* parent, Space keep) {
  if (!parent) parent = &World::Current().Root();
  if (_destroyed || parent->_destroyed) throw std::logic_error("a destroyed object cannot move");
  for (const Object* above = parent; above; above = above->_parent) {
    if (above == this) throw std::logic_error('"' + _name + "\" cannot be put below itself");
  }

  // Taken before the move, since both depend on the old parent.
  const Mat4 placement = LocalToWorld();
  const Quat rotation = Rotation();
  // Told twice: here the old parent hears of it, below the new one.
  NoteTreeChange();
  parent->_children.push_back(Detach());
  _parent = parent;
  NoteTreeChange();
  MarkMoved();
  if (keep == Space::World) {
    SetPosition(placement[3]);
    SetRotation(rotation);
    Vec3 scale = _scale;
    for (int axis = 0; axis < 3; ++axis) {
      // Scale is corrected by the ratio of old to new world length. A local scale of 2 moved from
      // a parent of scale 1 to one of scale 4 goes from length 2 to 8, so it becomes 2 * 2 / 8 =
      // 0.5. An axis of length zero keeps its scale.
      const float length = glm::length(Vec3{LocalToWorld()[axis]});
      if (length > 0) scale[axis] *= glm::length(Vec3{placement[axis]}) / length;
    }
    SetLocalScale(scale);
  }
  RefreshActive();
}

// Hands ownership to the caller, who has to put the object back into a list or keep it alive. It
// needs a parent, and clears `_parent`, so callers that reinsert must set it again.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  for (const auto& child : _children) {
    if (!child->_destroyed) children.push_back(child.get());
  }
  return children;
}

Object* Object::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (!child->_destroyed && child->_name == name) return child.get();
  }
  return nullptr;
}

// Searches depth first: a match deep below the first child wins over a direct second child.
// Destroyed branches are skipped whole.
Object* Object::FindBelow(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_destroyed) continue;
    if (child->_name == name) return child.get();
    if (Object* found = child->FindBelow(name)) return found;
  }
  return nullptr;
}

// The search has no failure exit: it relies on the parent's list holding this object.
std::size_t Object::SiblingIndex() const {
  // From the back: it is mostly the newest child that is moved or removed.
  std::size_t index = _parent->_children.size() - 1;
  while (_parent->_children[index].get() != this) --index;
  return index;
}

void Object::SetSiblingIndex(std::size_t index) {
  Object* parent = _parent;
  std::unique_ptr<Object> self = Detach();
  _parent = parent;
  auto& siblings = parent->_children;
  // The index counts places once the object has been taken out, destroyed siblings included. In A,
  // B, C, moving A to 1 gives B, A, C; an index too large means the end.
  const auto place = static_cast<std::ptrdiff_t>(std::min(index, siblings.size()));
  siblings.insert(siblings.begin() + place, std::move(self));
  NoteTreeChange();
}

// ---- Components

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->_owner = this;
  Component& attached = *_components.emplace_back(std::move(component));
  NoteTreeChange();
  World::Current().Welcome(attached);
  return attached;
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error('"' + _name + "\" carries no " + TypeName(type));
}

std::vector<Component*> Object::Components(Reach reach) const {
  std::vector<Component*> found;
  CollectComponents(reach, found);
  return found;
}

void Object::CollectComponents(Reach reach, std::vector<Component*>& found) const {
  for (const auto& component : _components) {
    if (!component->_destroyed) found.push_back(component.get());
  }
  for (const auto& child : _children) {
    // Only children are tested, so a hidden object at the start of the search still yields its own
    // components.
    if (reach == Reach::All || child->_shown) child->CollectComponents(reach, found);
  }
}

// ---- Placement

void Object::SetLocalPosition(const Vec3& position) {
  _position = position;
  MarkMoved();
}

void Object::SetLocalRotation(const Quat& rotation) {
  _rotation = glm::normalize(rotation);
  MarkMoved();
}

void Object::SetLocalScale(const Vec3& scale) {
  _scale = scale;
  MarkMoved();
}

void Object::SetLayer(Layer layer) {
  _ownLayer = layer;
  MarkMoved();
}

void Object::MarkMoved() {
  // Everything below an object that has moved is marked already.
  if (_moved) return;
  _moved = true;
  for (const auto& child : _children) child->MarkMoved();
}

void Object::UpdateLocalToWorld() const {
  _moved = false;
  // World also stands for no choice: below a Foreground parent, such an object is Foreground as
  // well.
  _layer = _parent && _ownLayer == Layer::World ? _parent->GetLayer() : _ownLayer;
  // Most leaves sit exactly on their parent.
  if (_parent && _position == Vec3{} && _rotation == Quat{} && _scale == Vec3{1}) {
    _localToWorld = _parent->LocalToWorld();
    return;
  }
  Mat4 local = glm::mat4_cast(_rotation);
  // Scaling the columns and writing the translation gives translation * rotation * scale without
  // two matrix products.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
  local[3] = {_position, 1};
  _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
}

// Composed from quaternions rather than read from the matrix, where scale would distort the axes.
Quat Object::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

Vec3 Object::InverseTransformPoint(const Vec3& world) const {
  const glm::mat3 axes(LocalToWorld());
  // An axis scaled to zero leaves no inverse; the answer is then the origin instead of infinities.
  return glm::determinant(axes) == 0 ? Vec3{} : glm::inverse(axes) * (world - Position());
}

void Object::SetPosition(const Vec3& position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Object::Rotate(const Vec3& axis, float degrees, Space space) {
  if (space == Space::Local) {
    // Multiplied on the right, the turn is about the object's own axes; on the left, as below,
    // about the world's.
    SetLocalRotation(_rotation * AngleAxis(degrees, axis));
  } else {
    SetRotation(AngleAxis(degrees, axis) * Rotation());
  }
}

void Object::Orbit(const Vec3& centre, const Vec3& axis, float degrees) {
  SetPosition(centre + AngleAxis(degrees, axis) * (Position() - centre));
  Rotate(axis, degrees, Space::World);
}

void Object::LookAt(const Vec3& target, const Vec3& up) {
  const Vec3 direction = Normalized(target - Position());
  if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

void Build(const std::function<void()>& build) { World::Current().Build(build); }

}  // namespace engine
