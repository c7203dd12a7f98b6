#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/ComponentRegistry.h"

namespace engine {

/// Makes one object tree out of a scene file: first every object and component, then their fields,
/// so that a reference may point anywhere in the tree.
class SceneBuilder {
 public:
  /// The recipe for the scene that `json` describes. Text that is no JSON throws `SceneError` here,
  /// any other mistake when the recipe is used.
  static Template Read(std::string name, std::string_view json,
                       std::shared_ptr<const ComponentRegistry> registry);

  const ComponentRegistry& Registry() const { return *_file->registry; }

  /// The entry of the file's "define", or null.
  const SceneNode* Definition(std::string_view name) const;

  /// Counts work against the scene's allowance; fails at `value` when that is used up.
  void Spend(const SceneValue& value, std::size_t units);

  /// The object of that name which is nearest in the tree to the one that `value` describes. An
  /// empty name is that object itself.
  Object& FindObject(const SceneValue& value, std::string_view name);

  /// Keeps what `make` gives for the next use of the node, unless it depended on the copy.
  std::shared_ptr<void> Share(const SceneNode& node, std::type_index type,
                              const std::function<std::shared_ptr<void>()>& make);
  void NoteVariation() { ++_variations; }

  /// The recipe for the object that `value` describes, tried out once so that its mistakes are the
  /// scene's.
  Template MakeTemplate(const SceneValue& value);

 private:
  struct File {
    std::unique_ptr<SceneNode> root;
    std::shared_ptr<const ComponentRegistry> registry;
  };

  /// What one scene has in common with the copies of its templates.
  using SharedValues =
      std::map<std::pair<const SceneNode*, std::type_index>, std::shared_ptr<void>>;

  struct Unread {
    Component* component;
    const ComponentRegistry::Type* type;
    SceneValue fields;
  };

  /// The object whose field a template is, and the root of its scene.
  struct Home {
    Ref<Object> object;
    Ref<Object> root;
  };

  SceneBuilder(std::shared_ptr<const File> file, std::shared_ptr<SharedValues> shared, Object& root,
               std::optional<Home> home = {});

  void Build(const SceneNode& node, SceneValue::Copy copy);
  void AddCopies(const SceneValue& value, Object& parent);
  void Describe(SceneRecord& record, Object& object);
  Object* FindOutwards(const SceneValue& value, std::string_view name, Object* from,
                       const Object* limit);

  std::shared_ptr<const File> _file;
  std::shared_ptr<SharedValues> _shared;
  Object& _root;
  std::optional<Home> _home;
  std::vector<Unread> _unread;
  std::size_t _objectCount = 0;
  std::size_t _spent = 0;
  std::size_t _variations = 0;
};

}  // namespace engine
