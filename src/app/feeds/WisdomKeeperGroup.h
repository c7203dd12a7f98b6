#pragma once

#include <string>
#include <vector>

#include "app/widgets/GenericUIGroup.h"

namespace aurelith {

class WisdomButton;

/// Lists the texts of one keeper.
class WisdomKeeperGroup : public GenericUIGroup {
 public:
  static constexpr const char* kRowTemplate = "Wisdom/Wisdom Button";

  std::string _wisdomKeeperName;
  int _indentation = 0;  ///< Of its rows, in steps.

  /// Replaces the rows by one for each of the keeper's records.
  void LoadWisdoms();

 private:
  void OnCreate() override;
  void OnUpdate() override { FitMaskToBody(); }

  std::vector<Ref<WisdomButton>> wisdomButtons;
};

}  // namespace aurelith
