#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "app/OptionalText.h"
#include "app/playlists/nrbf/Format.h"

namespace aurelith::nrbf {

struct Reference {
  Id id = 0;
};

/// A primitive of a type that the app has no use for.
struct OtherPrimitive {};

/// What a member or an array element holds; the first alternative is null.
using Value = std::variant<std::monostate, Reference, bool, std::int32_t, float, OtherPrimitive>;

struct ClassLayout {
  struct Member {
    std::string_view name;
    PrimitiveType primitive = PrimitiveType::None;
  };

  std::string_view name;
  std::vector<Member> members;
};

/// A text, an array or an instance of a class, as plain data.
struct Object {
  enum class Kind { Text, Array, Instance };

  struct Slot {
    std::int32_t index = 0;
    Value value;
  };

  /// An instance's member; null when its class has none of that name.
  Value Member(std::string_view name) const;

  Id id = 0;
  Kind kind = Kind::Text;
  OptionalText text;
  std::shared_ptr<const ClassLayout> layout;  ///< Set for instances.
  std::int32_t length = 0;                    ///< The number of elements or members.

  /// The elements or members in order. Nulls take no room, since five bytes of a stream can stand
  /// for two billion of them.
  std::vector<Slot> slots;
};

/// The objects of one stream. Names point into the stream's bytes.
class ObjectGraph {
 public:
  /// Throws `FormatError` when two objects share an id or a reference leads nowhere.
  ObjectGraph(std::vector<Object> objects, Id root);

  const Object& Root() const { return Find(_root); }

  /// The object that a value refers to, or none for null. Throws `FormatError` for a primitive or
  /// an object of another kind.
  const Object* Resolve(const Value& value, Object::Kind kind) const;

 private:
  const Object& Find(Id id) const;

  std::vector<Object> _objects;
  std::vector<std::pair<Id, std::size_t>> _positions;  ///< In `_objects`, sorted by id.
  Id _root;
};

}  // namespace aurelith::nrbf
