#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SceneNode.h"

namespace engine {

class Object;
class SceneBuilder;

/// A value of a scene file as one object sees it: a "$name" stands for its definition, and "each"
/// for the entry of that object's copy. Whatever does not fit throws `SceneError`. It is only valid
/// while the scene is being built.
class SceneValue {
 public:
  using Kind = SceneNode::Kind;

  /// Which of the copies of the nearest repeated object this is.
  struct Copy {
    int index = 0;
    int count = 1;
  };

  struct Context {
    SceneBuilder* builder = nullptr;
    Object* object = nullptr;
    Copy copy;
    int depth = 0;
  };

  SceneValue(const SceneNode& node, const Context& context);

  const SceneNode& Node() const { return *_node; }
  SceneBuilder& Builder() const { return *_context.builder; }
  /// The object that is being described.
  Object& Subject() const { return *_context.object; }
  Copy CopyOf() const { return _context.copy; }

  /// The same value, describing another object or copy.
  SceneValue For(Object& object, std::optional<Copy> copy = {}) const;
  SceneValue Below(const SceneNode& node) const { return {node, _context}; }

  [[noreturn]] void Fail(std::string_view problem) const { _node->Fail(problem); }

  bool Is(Kind kind) const { return _node->kind == kind; }
  bool Has(std::string_view member) const { return _node->Find(member); }
  void Expect(Kind kind) const;

  float Number() const;
  const std::string& Text() const;
  std::vector<SceneValue> Items() const;
  /// The items of a list that must have from `least` to `most` of them.
  std::vector<SceneValue> Items(std::size_t least, std::size_t most) const;
  /// The items of a list; anything else counts as a list of one.
  std::vector<SceneValue> OneOrMany() const;

  /// 0 for the first copy and 1 for the last.
  float CopyShare() const;

  /// Any type that has a `ReadValue`; see SceneFields.h.
  template <class T>
  T As() const {
    T result{};
    ReadValue(*this, result);
    return result;
  }

 private:
  /// What the node stands for, or null when it stands for itself.
  const SceneNode* Meaning() const;

  const SceneNode* _node;
  Context _context;
};

}  // namespace engine
