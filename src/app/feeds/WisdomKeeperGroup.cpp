/*
 * Fills a folding group with one button row for each record of a single keeper; the name set on
 * the group serves both as its heading and as the lookup key.
 */
#include "app/feeds/WisdomKeeperGroup.h"

#include "app/feeds/WisdomButton.h"
#include "app/feeds/WisdomKeepersDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Text.h"

namespace aurelith {

void WisdomKeeperGroup::OnCreate() {
  GenericUIGroup::OnCreate();
  _groupName->SetText(_wisdomKeeperName);
}

void WisdomKeeperGroup::LoadWisdoms() {
  const Template& rowTemplate = Templates::Load(kRowTemplate);
  const std::vector<WisdomSO> wisdoms = WisdomKeepersDatabase::GetWisdoms(_wisdomKeeperName);
  Log::Info("Wisdom {}", wisdoms.size());

  // The list is emptied before the old rows are destroyed, so it holds no row that is going away.
  for (const auto& row : std::exchange(wisdomButtons, {})) row->Owner().Destroy();
  for (const WisdomSO& wisdom : wisdoms) {
    auto& row = rowTemplate.Instantiate<WisdomButton>(&_body->Owner());
    row.Setup(wisdom, _indentation);
    wisdomButtons.emplace_back(row);
  }
}

}  // namespace aurelith
