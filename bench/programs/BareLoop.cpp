// A window with nothing but the bare pass in it. Prints the memory that this takes.

#include <fmt/core.h>

#include "common/BarePass.h"
#include "common/Memory.h"
#include "platform/Window.h"

int main() {
  constexpr platform::PixelSize kSize{540, 960};
  constexpr int kFrames = 120;
  const platform::Window window({.size = kSize, .offscreen = true});
  const bench::BarePass pass(kSize.width, kSize.height);
  for (int frame = 0; frame < kFrames; ++frame) pass.Draw();
  fmt::print("barePeakMb {}\n", bench::MemoryMb("VmHWM:"));
}
