#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/assets/SceneRecord.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"

/// How each type of field is written in a scene file; docs/scenes.md has the same in prose. Another
/// `ReadValue` beside a type makes that type readable.
namespace engine {

class Curve;
class Gradient;

class Mesh;
struct Material;
struct Range;

void ReadValue(const SceneValue& value, bool& flag);
void ReadValue(const SceneValue& value, int& count);
void ReadValue(const SceneValue& value, float& number);
void ReadValue(const SceneValue& value, std::string& text);
void ReadValue(const SceneValue& value, Vec2& vector);
void ReadValue(const SceneValue& value, Vec3& vector);
void ReadValue(const SceneValue& value, Quat& rotation);
void ReadValue(const SceneValue& value, Range& range);
void ReadValue(const SceneValue& value, Color& color);
void ReadValue(const SceneValue& value, Curve& curve);
void ReadValue(const SceneValue& value, Gradient& gradient);
void ReadValue(const SceneValue& value, std::vector<Vec3>& points);
void ReadValue(const SceneValue& value, Template& recipe);
void ReadValue(const SceneValue& value, Ref<Object>& object);
void ReadValue(const SceneValue& value, Action& action);
void ReadValue(const SceneValue& value, std::shared_ptr<Material>& material);
void ReadValue(const SceneValue& value, std::shared_ptr<Mesh>& mesh);

/// The place of the value's text among `names`.
int ReadChoice(const SceneValue& value, std::span<const std::string_view> names);

/// The component that the value refers to. Where it names only an object, `find` picks one or null.
Component* ReadComponent(const SceneValue& value, Component* (*find)(const Object&));
[[noreturn]] void FailReference(const SceneValue& value, const std::type_info& wanted);

/// What `make` gives for this value, made once for all that use the value alike.
std::shared_ptr<void> ReadShared(const SceneValue& value, const std::type_info& type,
                                 const std::function<std::shared_ptr<void>()>& make);

template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(const SceneValue& value, Enum& choice) {
  constexpr bool kIsFlags = requires(Enum other) { choice | other; };
  int bits = 0;
  for (const SceneValue& name : kIsFlags ? value.OneOrMany() : std::vector{value}) {
    bits |= ReadChoice(name, kEnumNames<Enum>);
  }
  choice = static_cast<Enum>(bits);
}

template <HasFields T>
void ReadValue(const SceneValue& value, T& target) {
  SceneRecord record(value);
  record.ReadFields(target);
  record.Finish();
}

template <class T>
void ReadValue(const SceneValue& value, std::vector<T>& list) {
  list.clear();
  for (const SceneValue& item : value.Items()) ReadValue(item, list.emplace_back());
}

template <class T>
void ReadValue(const SceneValue& value, std::optional<T>& target) {
  ReadValue(value, target.emplace());
}

template <class T>
void ReadValue(const SceneValue& value, std::shared_ptr<T>& shared) {
  using Record = std::remove_const_t<T>;
  if constexpr (std::is_const_v<T>) {
    shared = value.As<std::shared_ptr<Record>>();
  } else {
    shared = std::static_pointer_cast<T>(
        ReadShared(value, typeid(T), [&] { return std::make_shared<T>(value.As<T>()); }));
  }
}

template <std::derived_from<Component> T>
void ReadValue(const SceneValue& value, Ref<T>& component) {
  const auto find = [](const Object& object) -> Component* { return object.Get<T>(); };
  component = dynamic_cast<T*>(ReadComponent(value, find));
  if (!component) FailReference(value, typeid(T));
}

/// The listeners ignore the event's arguments.
template <class... Args>
void ReadValue(const SceneValue& value, Event<Args...>& event) {
  for (const SceneValue& item : value.OneOrMany()) {
    event.Add({value.Subject(), [action = item.As<Action>()](Args...) { action(); }});
  }
}

}  // namespace engine
