#include "support/Census.h"

#include <malloc.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/tween/Tweens.h"

/// There only under AddressSanitizer, whose allocator takes the place of the C library's.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace test {
namespace {

using namespace engine;

std::size_t CountBelow(const Object& object) {
  std::size_t count = 0;
  for (const Object* child : object.Children()) count += 1 + CountBelow(*child);
  return count;
}

}  // namespace

Census TakeCensus() {
  // How many lines the intro has made by now is a matter of chance.
  const std::size_t inIntro = CountBelow(*Object::Find("Intro"));
  return {{"objects", World::Current().ObjectCount() - inIntro},
          {"tweens", Tweens::Current().Count()},
          {"routines and calls", Scheduler::Current().PendingCount()},
          {"GL objects", GlHandle::LiveCount()},
          {"voices", AudioSystem::Current().LoopbackVoiceCount()}};
}

std::size_t HeapBytes() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

}  // namespace test
