#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/SceneFields.h"

namespace engine {

/// The components that scene files may carry, by name, and the operations that their events may
/// call on them.
class ComponentRegistry {
 public:
  struct Operation {
    bool takesArgument = false;
    std::function<Action(Component&, const SceneValue& argument)> bind;
  };

  struct Type {
    Component& (*add)(Object&) = nullptr;
    Component* (*find)(const Object&) = nullptr;
    void (*read)(Component&, SceneRecord&) = nullptr;
    std::map<std::string, Operation, std::less<>> operations;
  };

  /// What `Add` returns, to go on with the type's operations.
  template <class T>
  class Entry {
   public:
    explicit Entry(Type& type) : _type(type) {}

    /// `function` is a member of `T`, or takes one. With `Argument`, it takes that as well.
    template <class... Argument, class Function>
    requires(sizeof...(Argument) <= 1) Entry& Offer(const std::string& name, Function function) {
      const auto bind = [function](Component& component,
                                   [[maybe_unused]] const SceneValue& argument) {
        return Action(component, std::bind_front(function, std::ref(static_cast<T&>(component)),
                                                 argument.As<Argument>()...));
      };
      _type.operations[name] = {sizeof...(Argument) > 0, bind};
      return *this;
    }

    /// For a type that is written in a form of its own, not just as its fields.
    Entry& ReadWith(void (*read)(Component&, SceneRecord&)) {
      _type.read = read;
      return *this;
    }

   private:
    Type& _type;
  };

  /// Starts out with the engine's own components.
  ComponentRegistry();

  /// Adds `T` under the name of its class, with its own `Fields()` and those of `Bases`.
  template <class T, class... Bases>
  Entry<T> Add() {
    Type& type = NewType(typeid(T));
    type.add = [](Object& object) -> Component& { return object.Add<T>(); };
    type.find = [](const Object& object) -> Component* { return object.Get<T>(); };
    type.read = [](Component& component, SceneRecord& record) {
      (record.ReadFields(static_cast<Bases&>(component)), ...);
      record.ReadFields(static_cast<T&>(component));
    };
    return Entry<T>(type);
  }

  /// Fails at `place` when there is no type of that name.
  const Type& Need(const SceneNode& place, std::string_view name) const;

 private:
  Type& NewType(const std::type_info& type);

  std::map<std::string, Type, std::less<>> _types;
};

}  // namespace engine
