#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace aurelith {

/// A parsed XML text. Nothing that the text refers to is ever loaded, and entities that it declares
/// are not expanded.
class XmlDocument {
 public:
  /// Valid for as long as its document.
  class Node {
   public:
    /// Empty for a node that is no element.
    std::string_view Name() const;
    /// All the text within, at any depth.
    std::string Text() const;
    std::vector<Node> Children() const;

   private:
    friend class XmlDocument;
    explicit Node(pugi::xml_node_struct* node) : _node(node) {}

    pugi::xml_node_struct* _node;
  };

  /// A document without nodes.
  XmlDocument();

  /// From UTF-8. Throws when the text is not well-formed or is nested absurdly deep.
  explicit XmlDocument(std::string_view text);

  /// In document order. Throws when `xpath` is no expression that gives nodes.
  std::vector<Node> Select(const std::string& xpath) const;

 private:
  std::shared_ptr<pugi::xml_document> _document;
};

}  // namespace aurelith
