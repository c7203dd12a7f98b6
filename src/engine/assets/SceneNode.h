#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in a scene file. Its text begins with the field.
class SceneError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// One JSON value of a scene file, as it was written.
struct SceneNode {
  enum class Kind { Null, Flag, Number, Text, List, Record };

  /// Reads JSON that may carry comments. Throws `SceneError`.
  static std::unique_ptr<SceneNode> Parse(std::string_view json);

  /// The member of a record, or null.
  const SceneNode* Find(std::string_view name) const;

  /// Throws a `SceneError` that tells where this stands: `children["Ring"].scale: problem`.
  [[noreturn]] void Fail(std::string_view problem) const;

  Kind kind = Kind::Null;
  double number = 0;  ///< 1 or 0 for a flag.
  std::string text;
  std::vector<std::unique_ptr<SceneNode>> items;  ///< Of a list or a record, in order.
  const SceneNode* parent = nullptr;
  std::string key;  ///< Its name in a record, or its index in a list.
};

}  // namespace engine
