#pragma once
// Memory for the frames of frame routines (C++20 coroutine frames). A routine started for
// every burst or hit would otherwise cost an allocation each time; a frame that ends is kept by
// its size and handed out to the next routine of that size, so steady play allocates nothing
// for them. The kept frames belong to the thread (a routine's frame is made before any runner
// sees it, and an engine runs its routines on one thread), so engines on two threads share
// none; they live until the thread ends. In sanitizer builds a kept frame is poisoned, so
// touching the frame of an ended routine is still reported.
#include <cstddef>

namespace host::RoutineFrames {

void* Allocate(std::size_t size);
void Free(void* frame, std::size_t size);
/// Makes room to keep `frames` ended frames of each size without allocating.
void ReserveKept(std::size_t frames);
/// Frames kept for reuse now (all sizes).
std::size_t KeptCount();

}  // namespace host::RoutineFrames
