#pragma once
// Hands a frame loop to the host that shows the frames. On the desktop the loop runs to its end
// here and this returns. In a browser the page's animation frame calls the loop's body, and
// this never returns: the caller's stack (and so everything the loop refers to) stays as it is
// while the page lives; once the loop is over the page stops calling it.
#include "platform/engine/FrameLoop.hpp"

namespace host {

void DriveFrames(FrameLoop& loop);

}  // namespace host
