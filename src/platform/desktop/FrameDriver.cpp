/*
 * Drives the frame loop by handing it straight to RunToEnd.
 */
#include "platform/engine/FrameDriver.hpp"

namespace host {

void DriveFrames(FrameLoop& loop) { RunToEnd(loop); }

}  // namespace host
