/*
 * Gathers the members of a record into one flat list, with those of the record it is "like"
 * underneath, and hands them out by name. Taking a member marks it, and `Finish` fails on the
 * first one still unmarked, so it must come after all the reading.
 */
#include "engine/assets/SceneRecord.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/SceneBuilder.h"

namespace engine {

SceneRecord::SceneRecord(const SceneValue& value) : _value(value) { Collect(value); }

void SceneRecord::Collect(const SceneValue& record) {
  record.Expect(SceneValue::Kind::Record);
  const SceneNode* like = record.Node().Find("like");
  // The base goes in first, so that the record's own members can replace its members. A base may
  // have a "like" too; a circle of them ends at the depth limit of SceneValue.
  if (like) Collect(record.Below(*like));

  const auto inherited = static_cast<std::ptrdiff_t>(_members.size());
  // Matches the search below: 5 items on top of 20 inherited members cost 5 * 21 = 105.
  record.Builder().Spend(record, record.Node().items.size() * (1 + _members.size()));
  for (const auto& node : record.Node().items) {
    if (node.get() == like) continue;
    // Found anew for each item, because push_back may move the members. Only inherited ones are
    // searched, as the parser refuses a key given twice in one record.
    const auto end = _members.begin() + inherited;
    const auto replaced = std::find_if(
        _members.begin(), end, [&](const Member& member) { return member.node->key == node->key; });
    if (replaced == end) {
      _members.push_back({node.get()});
    } else {
      replaced->node = node.get();
    }
  }
}

std::optional<SceneValue> SceneRecord::Take(std::string_view name) {
  for (Member& member : _members) {
    if (member.node->key != name) continue;
    member.taken = true;
    return _value.Below(*member.node);
  }
  return std::nullopt;
}

SceneValue SceneRecord::Need(std::string_view name) {
  if (const std::optional<SceneValue> member = Take(name)) return *member;
  _value.Fail(fmt::format("needs \"{}\"", name));
}

int SceneRecord::GetCount(std::string_view name, int fallback, int least) {
  const int count = Get(name, fallback);
  // The fallback must not be below `least` itself, since the failure is blamed on the written
  // member.
  if (count < least) Need(name).Fail(fmt::format("must be {} or more", least));
  return count;
}

std::vector<const SceneNode*> SceneRecord::Untaken() const {
  std::vector<const SceneNode*> nodes;
  for (const Member& member : _members) {
    if (!member.taken) nodes.push_back(member.node);
  }
  return nodes;
}

void SceneRecord::Finish() const {
  for (const SceneNode* node : Untaken()) node->Fail("there is no such field");
}

}  // namespace engine
