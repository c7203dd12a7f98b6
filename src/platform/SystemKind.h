#pragma once

namespace platform {

enum class SystemKind { Android, IOS, Windows, Mac, Linux };

/// The kind of system that this program was built for.
SystemKind NativeSystemKind();

constexpr bool IsMobile(SystemKind kind) {
  return kind == SystemKind::Android || kind == SystemKind::IOS;
}

}  // namespace platform
