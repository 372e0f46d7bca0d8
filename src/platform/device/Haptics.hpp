#pragma once
// The device's vibration, as the application provides it to the engine
// (engine.Provide<Haptics>()). Without a provided back end, or on a device that cannot rumble,
// nothing vibrates and nothing is said: vibration is a nicety.
namespace host {

class Haptics {
public:
    virtual ~Haptics() = default;
    /// Rumbles at `strength` (0 to 1, clamped) for `milliseconds`; a new rumble replaces one in
    /// progress. Does nothing where there is no rumble device.
    virtual void Rumble(float strength, int milliseconds) = 0;
};

}  // namespace host
