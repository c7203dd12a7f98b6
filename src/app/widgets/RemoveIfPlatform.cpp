/*
 * Maps the running system to one flag at creation and destroys the object if the configured mask
 * holds that flag.
 */
#include "app/widgets/RemoveIfPlatform.h"

#include "engine/core/Outside.h"
#include "platform/Device.h"

namespace aurelith {
namespace {

using PlatformEnum = RemoveIfPlatform::PlatformEnum;

PlatformEnum FlagOf(platform::SystemKind kind) {
  switch (kind) {
    case platform::SystemKind::Android: return PlatformEnum::ANDROID;
    case platform::SystemKind::IOS: return PlatformEnum::IOS;
    case platform::SystemKind::Mac: return PlatformEnum::MAC;
    default: return PlatformEnum::PC;
  }
}

}  // namespace

void RemoveIfPlatform::OnCreate() {
  const PlatformEnum running = FlagOf(Outside::Device().Kind());
  // Adding a flag that is already in the mask changes nothing: 24 | 8 stays 24, while 24 | 4 gives
  // 28.
  if ((MyBitmaskEnum | running) == MyBitmaskEnum) Owner().Destroy();
}

}  // namespace aurelith
