/*
 * Parses the text of a scene file into a tree of nodes and words the errors about it. The JSON
 * library calls TreeBuilder for each piece of the text: a key appends a member that waits for its
 * value, and a value fills that member or becomes the next entry of the innermost open list. Nodes
 * are held by pointer, so links to a parent stay valid while its items grow. An error finds its
 * place by following those links upwards.
 */
#include "engine/assets/SceneNode.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Kind = SceneNode::Kind;

constexpr std::size_t kMaxDepth = 64;
// Each new key is compared with the ones before it, so a full record costs up to 0 + 1 + ... + 499
// = 124,750 comparisons. Lists have no such limit here.
constexpr std::size_t kMaxMembers = 500;

std::string PathOf(const SceneNode& node) {
  if (!node.parent) return {};
  const std::string above = PathOf(*node.parent);
  if (node.parent->kind == Kind::Record) return above.empty() ? node.key : above + '.' + node.key;
  // An entry goes by its name where it has one, as in `children["Ring"]`, and otherwise by its
  // index, as in `children[2]`. During parsing, a name that stands after the mistake is not known
  // yet, so the index is used.
  const SceneNode* name = node.Find("name");
  const bool named = name && name->kind == Kind::Text;
  return fmt::format("{}[{}]", above, named ? '"' + name->text + '"' : node.key);
}

/// Builds the tree while the text is read, so that a mistake is reported with its field.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Must stay declared before `_member`, which starts out pointing at it: the first value of the
  // file fills the root, which has no parent or key.
  std::unique_ptr<SceneNode> root = std::make_unique<SceneNode>();

  bool null() override { return Add(Kind::Null); }
  bool boolean(bool flag) override { return Add(Kind::Flag, flag); }
  bool number_integer(std::int64_t n) override { return Add(Kind::Number, static_cast<double>(n)); }
  bool number_unsigned(std::uint64_t n) override {
    return Add(Kind::Number, static_cast<double>(n));
  }
  bool number_float(double n, const std::string&) override { return Add(Kind::Number, n); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Kind::Record); }
  bool start_array(std::size_t) override { return Open(Kind::List); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool string(std::string& text) override {
    Next(Kind::Text).text = std::move(text);
    return true;
  }

  bool key(std::string& name) override {
    const SceneNode& record = *_open.back();
    if (record.Find(name)) record.Find(name)->Fail("is given twice");
    if (record.items.size() == kMaxMembers) record.Fail("has too many fields");
    // From here until the value arrives, a syntax error is blamed on this member.
    _member = &Append(std::move(name));
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::json::exception& error) override {
    const std::string_view what = error.what();
    // The nearest known place: a member that waits for its value, else the innermost open list or
    // record, else the whole file. In `{"scale": }` that is "scale".
    const SceneNode& place = _member ? *_member : _open.empty() ? *root : *_open.back();
    // If there is no space, `npos + 1` wraps to 0 and the whole message is kept.
    place.Fail(what.substr(what.find(' ') + 1));  // Without the library's error code.
  }

 private:
  SceneNode& Append(std::string name) {
    SceneNode& node = *_open.back()->items.emplace_back(std::make_unique<SceneNode>());
    node.parent = _open.back();
    node.key = std::move(name);
    return node;
  }

  SceneNode& Next(Kind kind) {
    SceneNode* node = std::exchange(_member, nullptr);
    // The index is taken before the node is appended, so the first entry of a list gets "0".
    if (!node) node = &Append(std::to_string(_open.back()->items.size()));
    node->kind = kind;
    return *node;
  }

  bool Add(Kind kind, double number = 0) {
    Next(kind).number = number;
    return true;
  }

  bool Open(Kind kind) {
    // `Next` runs before the push, so the new node hangs below the one that was innermost until
    // now.
    _open.push_back(&Next(kind));
    if (_open.size() > kMaxDepth) _open.back()->Fail("is nested too deeply");
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  std::vector<SceneNode*> _open;
  SceneNode* _member = root.get();  ///< Named already, and waiting for its value.
};

}  // namespace

std::unique_ptr<SceneNode> SceneNode::Parse(std::string_view json) {
  TreeBuilder builder;
  // The result needs no check, since parse_error throws instead of returning.
  nlohmann::json::sax_parse(json, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                            /*ignore_comments=*/true);
  return std::move(builder.root);
}

const SceneNode* SceneNode::Find(std::string_view name) const {
  // Callers may ask any kind of node for a member without checking it first.
  if (kind != Kind::Record) return nullptr;
  for (const auto& item : items) {
    if (item->key == name) return item.get();
  }
  return nullptr;
}

void SceneNode::Fail(std::string_view problem) const {
  throw SceneError(fmt::format("{}: {}", parent ? PathOf(*this) : "the file", problem));
}

}  // namespace engine
