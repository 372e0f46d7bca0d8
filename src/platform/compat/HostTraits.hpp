#pragma once
// What the host the game runs on can do, where a browser differs from a desktop.
namespace host {

#if defined(__EMSCRIPTEN__)
// A page cannot start threads of its own (it would need shared memory, which it gets only when
// its server isolates it): work that would go to a worker is done on the main thread, a piece a
// frame.
inline constexpr bool kHostHasThreads = false;
// The browser calls each frame at the display's refresh (its animation frame) and gives none to a
// hidden page: the game must never wait or sleep for its frame's turn, which would stall the page.
inline constexpr bool kHostPacesFrames = true;
#else
inline constexpr bool kHostHasThreads = true;
inline constexpr bool kHostPacesFrames = false;
#endif

}  // namespace host
