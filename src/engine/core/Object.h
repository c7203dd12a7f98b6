#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { Local, World };

/// A named node of the scene with a place in space. It owns its children and its components.
class Object final : public Tracked {
 public:
  /// A new object at the top level.
  static Object& Create(std::string name);

  /// The first object of that name in the scene, hidden or not, or null.
  static Object* Find(std::string_view name);

  /// Use `Create` or `AddChild`.
  Object(std::string name, Object* parent);
  ~Object();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  /// `Layer::Foreground` holds for everything below it too, now and later.
  void SetLayer(Layer layer);
  Layer GetLayer() const {
    if (_moved) UpdateLocalToWorld();
    return _layer;
  }

  // ---- Showing and destroying

  /// Its own flag.
  bool IsShown() const { return _shown; }
  /// Shown, like everything above it, and not destroyed.
  bool IsActive() const { return _active; }
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  /// Runs `OnDisable` and `OnDestroy` on all that it holds and empties every `Ref` to them, at
  /// once. It still counts among its parent's children until the end of the frame.
  void Destroy();
  /// The same, but it leaves its parent at once.
  void DestroyImmediately();
  /// `DestroyImmediately` on every child, from the last to the first.
  void DestroyChildren();
  bool IsDestroyed() const { return _destroyed; }

  // ---- The tree

  Object& AddChild(std::string name);

  /// Null at the top level.
  Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

  /// Becomes the last child of `parent` (null: the top level), keeping its placement in `keep`.
  void SetParent(Object* parent, Space keep = Space::World);

  std::size_t ChildCount() const { return _children.size(); }
  Object& Child(std::size_t index) const { return *_children.at(index); }
  /// The children that are not destroyed, as a copy that is safe to walk while the tree changes.
  std::vector<Object*> Children() const;
  /// The first direct child of that name, or null.
  Object* FindChild(std::string_view name) const;
  /// The first object of that name at any depth below, or null.
  Object* FindBelow(std::string_view name) const;

  std::size_t SiblingIndex() const;
  /// An index past the end means last.
  void SetSiblingIndex(std::size_t index);

  // ---- Components

  /// On an active object the component comes to life inside the call, or, within `Build`, a
  /// template or a scene, when that is complete.
  template <class T, class... Args>
  T& Add(Args&&... arguments) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...)));
  }

  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (component->_destroyed) continue;
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Like `Get`, but throws when there is none.
  template <class T>
  T& Need() const {
    if (T* component = Get<T>()) return *component;
    ThrowMissing(typeid(T));
  }

  /// Every `T` on this object, in the order they were added.
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    for (const auto& component : _components) {
      if (component->_destroyed) continue;
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
  }

  /// The first `T` on this object or on the nearest one above it that has one, or null.
  template <class T>
  T* GetAbove() const {
    for (const Object* object = this; object; object = object->_parent) {
      if (T* component = object->Get<T>()) return component;
    }
    return nullptr;
  }

  /// Every `T` on this object and on the shown objects below it, parents first.
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> matches;
    for (Component* component : Components(Reach::Shown)) {
      if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }

  // ---- Placement relative to the parent

  const Vec3& LocalPosition() const { return _position; }
  const Quat& LocalRotation() const { return _rotation; }
  const Vec3& LocalScale() const { return _scale; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

  // ---- Placement in the world

  const Mat4& LocalToWorld() const {
    if (_moved) UpdateLocalToWorld();
    return _localToWorld;
  }
  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4{local, 1}; }
  /// The origin when the object is scaled to nothing.
  Vec3 InverseTransformPoint(const Vec3& world) const;

  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  /// Turns about one of its own axes, or one of the world's.
  void Rotate(const Vec3& axis, float degrees, Space space = Space::Local);
  /// Orbits the world axis through `centre`, turning as it goes.
  void Orbit(const Vec3& centre, const Vec3& axis, float degrees);
  /// Points +z at a place in the world; nothing happens when it stands there.
  void LookAt(const Vec3& target, const Vec3& up = kUp);

 private:
  friend class Component;
  friend class World;

  enum class Reach { Shown, All };

  Component& Attach(std::unique_ptr<Component> component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::vector<Component*> Components(Reach reach) const;
  void CollectComponents(Reach reach, std::vector<Component*>& found) const;
  /// Takes this out of its parent's hands.
  std::unique_ptr<Object> Detach();

  /// Runs `OnTreeChanged` here and on the parent.
  void NoteTreeChange();
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& affected);
  /// The life-ending half of `Destroy`, for several trees as one.
  static void End(const std::vector<Object*>& objects);
  void MarkDestroyed();
  void ExpireTree();

  void MarkMoved();
  void UpdateLocalToWorld() const;

  mutable Mat4 _localToWorld;
  mutable bool _moved = true;
  /// Inherited along with the matrix.
  mutable Layer _layer = Layer::World;
  Layer _ownLayer = Layer::World;
  bool _shown = true;
  bool _active = true;
  bool _destroyed = false;
  Object* _parent;
  Vec3 _position;
  Quat _rotation;
  Vec3 _scale{1};
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::string _name;
  std::string _tag;
};

/// Runs `build`; the components that it adds come to life together when it has returned, so their
/// fields can be set first.
void Build(const std::function<void()>& build);

}  // namespace engine
