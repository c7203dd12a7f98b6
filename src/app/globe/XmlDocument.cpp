/*
 * Wraps pugixml so that callers never handle its types. A text is parsed into a shared document,
 * XPath selects nodes from it, and each node keeps only pugixml's internal pointer, from which a
 * handle is rebuilt on every call. The depth check after parsing bounds the recursion that gathers
 * text.
 */
#include "app/globe/XmlDocument.h"

#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace aurelith {
namespace {

/// Gathering a node's text visits all below it, so depth multiplies the cost of reading a document.
constexpr int kMostDepth = 128;

// Returning false ends the walk and makes `traverse` return false. Top-level nodes have depth 0,
// so depth 127 passes and 128 is refused.
class DepthCheck : public pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& /*node*/) override { return depth() < kMostDepth; }
};

void AppendText(pugi::xml_node node, std::string& text) {
  // Text on both sides of a child is kept in order: `<a>x<b>y</b>z</a>` gives "xyz".
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
  for (const auto child : node) AppendText(child, text);
}

}  // namespace

std::string_view XmlDocument::Node::Name() const { return pugi::xml_node(_node).name(); }

std::string XmlDocument::Node::Text() const {
  std::string text;
  AppendText(pugi::xml_node(_node), text);
  return text;
}

std::vector<XmlDocument::Node> XmlDocument::Node::Children() const {
  std::vector<Node> children;
  for (const auto child : pugi::xml_node(_node)) children.push_back(Node(child.internal_object()));
  return children;
}

XmlDocument::XmlDocument() : _document(std::make_shared<pugi::xml_document>()) {}

XmlDocument::XmlDocument(std::string_view text) : XmlDocument() {
  // `load_buffer` parses a copy, so `text` need not outlive this call.
  const auto result =
      _document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    throw std::runtime_error(fmt::format("the XML is not well-formed at byte {}: {}", result.offset,
                                         result.description()));
  }
  if (DepthCheck check; !_document->traverse(check)) {
    throw std::runtime_error("the XML is nested too deeply");
  }
}

std::vector<XmlDocument::Node> XmlDocument::Select(const std::string& xpath) const {
  auto found = _document->select_nodes(xpath.c_str());
  // XPath results may come unsorted; this puts them in document order.
  found.sort();
  std::vector<Node> nodes;
  for (const auto& match : found) {
    // A matched attribute has no node and is skipped.
    if (match.node()) nodes.push_back(Node(match.node().internal_object()));
  }
  return nodes;
}

}  // namespace aurelith
