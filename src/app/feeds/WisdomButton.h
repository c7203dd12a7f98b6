#pragma once

#include "app/feeds/WisdomSO.h"
#include "app/widgets/TitledRow.h"

namespace aurelith {

/// One row of the wisdom library.
class WisdomButton : public TitledRow {
 public:
  /// Shows how the text begins, in the room that an unset subtext leaves.
  Ref<Text> _excerpt;

  /// Call it once. The row is tall unless the record's subtext is set and empty.
  void Setup(const WisdomSO& wisdom, int indentation);

  /// Shows the text in the popup, with a button for its web page if it has one.
  void ShowWisdom();
  void ShowURL();

 private:
  std::string _bodyText;
  WisdomSO wisdomSO;
};

}  // namespace aurelith
