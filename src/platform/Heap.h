#pragma once

namespace platform {

/// Has the C library keep freed memory for the next use, by any thread, instead of handing it back
/// to the system. Fresh pages are slow to touch, in a virtual machine most of all: a frame would
/// stall on the globe's texture, while the decoder has just let go of more than that. Call it
/// before any thread starts.
void ReuseFreedMemory();

}  // namespace platform
