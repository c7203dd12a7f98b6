#pragma once

#include "app/globe/KmlLineBuilder.h"

namespace aurelith {

/// A set-up tool that draws a grid from the coordinate paths of a KML file.
class UVGGrid : public KmlLineBuilder {
 public:
  std::string NodeListTester = kEveryPath;  ///< The XPath of the paths.

 private:
  const std::string& PathExpression() const override { return NodeListTester; }
};

}  // namespace aurelith
