#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/SceneValue.h"
#include "engine/core/Field.h"

namespace engine {

/// The members of a record in a scene file, among them those of the record that it is "like". It
/// keeps track of which were taken, so that a misspelt one is found.
class SceneRecord {
 public:
  explicit SceneRecord(const SceneValue& value);

  const SceneValue& Value() const { return _value; }

  std::optional<SceneValue> Take(std::string_view name);
  /// Fails when the member is missing.
  SceneValue Need(std::string_view name);

  /// Leaves `target` as it is when the member is missing.
  template <class T>
  void Read(std::string_view name, T& target) {
    if (const std::optional<SceneValue> member = Take(name)) ReadValue(*member, target);
  }

  template <class T>
  T Get(std::string_view name, T fallback) {
    Read(name, fallback);
    return fallback;
  }

  /// A whole number that must not be below `least`.
  int GetCount(std::string_view name, int fallback, int least);

  /// Reads the members that `T::Fields()` lists, if it has any.
  template <class T>
  void ReadFields(T& target) {
    if constexpr (HasFields<T>) {
      ForEachField<T>([&](const auto& field) { Read(field.name, target.*field.member); });
    }
  }

  /// The members that nobody has taken, in the order of the file.
  std::vector<const SceneNode*> Untaken() const;
  /// Fails when there is such a member.
  void Finish() const;

 private:
  struct Member {
    const SceneNode* node;
    bool taken = false;
  };

  void Collect(const SceneValue& record);

  SceneValue _value;
  std::vector<Member> _members;
};

}  // namespace engine
