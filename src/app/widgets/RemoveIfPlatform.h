#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Destroys its object at creation on the platforms that it names. Linux counts as `PC`.
class RemoveIfPlatform final : public Component {
 public:
  enum class PlatformEnum {
    ANDROID = 2,
    IOS = 4,
    PC = 8,
    MAC = 16,
    DESKTOP = PC | MAC,
    MOBILE = ANDROID | IOS,
    ALL = DESKTOP | MOBILE
  };

  friend constexpr PlatformEnum operator|(PlatformEnum a, PlatformEnum b) {
    return static_cast<PlatformEnum>(static_cast<int>(a) | static_cast<int>(b));
  }

  PlatformEnum MyBitmaskEnum{};

  static constexpr auto Fields() {
    return std::tuple{Field{"MyBitmaskEnum", &RemoveIfPlatform::MyBitmaskEnum}};
  }

 private:
  void OnCreate() override;
};

}  // namespace aurelith
