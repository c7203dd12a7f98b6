#include "app/catalogue/ActivationData.h"

#include <stdexcept>

#include "app/Engine.h"
#include "engine/core/Outside.h"
#include "platform/Culture.h"
#include "platform/Text.h"

namespace aurelith {

void ActivationData::GenerateData() {
  if (Volume.IsEmpty()) {
    VolumeAdjustment = Volume.IsSet() ? 1 : 0;
    return;
  }
  // The same catalogue goes to every device, whatever its decimal separator.
  auto volume = platform::ParseFloat(Volume);
  if (!volume) volume = Outside::Culture().ParseFloat(Volume);
  if (!volume) throw std::runtime_error("the Volume of \"" + Name.Text() + "\" is not a number");
  VolumeAdjustment = *volume;
}

}  // namespace aurelith
