/*
 * Turns a flat list of parsed objects into a graph that can be followed by id. The constructor
 * sorts an index of ids and tests the references once, so later lookups are binary searches.
 * Callers start at `Root` and go on by passing member values to `Resolve`.
 */
#include "app/playlists/nrbf/ObjectGraph.h"

#include <algorithm>

namespace aurelith::nrbf {
namespace {

constexpr auto kId = &std::pair<Id, std::size_t>::first;

}  // namespace

Value Object::Member(std::string_view name) const {
  // A null member has no slot, so it gives the same result as a name that the class lacks.
  for (const auto& [index, value] : slots) {
    if (layout->members[index].name == name) return value;
  }
  return {};
}

ObjectGraph::ObjectGraph(std::vector<Object> objects, Id root)
    : _objects(std::move(objects)), _root(root) {
  for (std::size_t i = 0; i < _objects.size(); ++i) _positions.emplace_back(_objects[i].id, i);
  // `Find` searches by halves and so needs this order, which also puts equal ids side by side for
  // the next check.
  std::ranges::sort(_positions);
  if (std::ranges::adjacent_find(_positions, {}, kId) != _positions.end()) {
    throw FormatError("two objects have the same id");
  }
  for (const auto& object : _objects) {
    for (const auto& slot : object.slots) {
      // Called for its exception alone. The root id is not tested here, so `Root` itself throws
      // when that id is absent.
      if (const auto* reference = std::get_if<Reference>(&slot.value)) Find(reference->id);
    }
  }
}

const Object* ObjectGraph::Resolve(const Value& value, Object::Kind kind) const {
  if (std::holds_alternative<std::monostate>(value)) return nullptr;
  const auto* reference = std::get_if<Reference>(&value);
  if (!reference) throw FormatError("a number stands where an object belongs");
  const auto& object = Find(reference->id);
  if (object.kind != kind) throw FormatError("a reference leads to the wrong kind of object");
  return &object;
}

const Object& ObjectGraph::Find(Id id) const {
  const auto found = std::ranges::lower_bound(_positions, id, {}, kId);
  if (found == _positions.end() || found->first != id) {
    throw FormatError("a reference leads nowhere");
  }
  return _objects[found->second];
}

}  // namespace aurelith::nrbf
