#pragma once

#include <string>

#include "app/Engine.h"

namespace engine {
class Text;
}

namespace aurelith {

/// Fetches a web page into a label each time it is enabled. An error page is shown like any other;
/// without an answer the label keeps its text.
class TextURLFeed : public Component {
 public:
  Ref<Text> _field;
  std::string URL;

 private:
  void OnEnable() override;
};

}  // namespace aurelith
