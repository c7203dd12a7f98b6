/*
 * Picks the system at compile time from SDL's platform macros; a target that matches none of them
 * counts as Linux.
 */
#include "platform/SystemKind.h"

#include <SDL.h>

namespace platform {

SystemKind NativeSystemKind() {
#if defined(__ANDROID__)
  return SystemKind::Android;
#elif defined(__IPHONEOS__)
  return SystemKind::IOS;
#elif defined(__WINDOWS__)
  return SystemKind::Windows;
#elif defined(__MACOSX__)
  return SystemKind::Mac;
#else
  return SystemKind::Linux;
#endif
}

}  // namespace platform
