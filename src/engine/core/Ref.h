#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// Base of everything that a `Ref` can point to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() = default;

  /// Empties every `Ref` to this, ahead of its memory being freed.
  void Expire() { _life.reset(); }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<const void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// Observes something that another owns. Reads as empty once its target is destroyed, and throws
/// when it is used empty. `T` may be incomplete where a `Ref<T>` is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : _target(&target), _life(static_cast<const Tracked&>(target)._life) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  /// The target, or null.
  T* Get() const { return _life.expired() ? nullptr : _target; }
  explicit operator bool() const { return !_life.expired(); }

  T& operator*() const {
    if (_life.expired()) ThrowEmptyRef(typeid(T*));
    return *_target;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  std::weak_ptr<const void> _life;
};

}  // namespace engine
