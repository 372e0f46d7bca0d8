#pragma once
// Gives its entity a small random upward nudge (0.05 to 0.1 world units) on every camera-shake
// request. The nudge is not undone here; on the main camera the next shake frame overwrites it.
#include "platform/scene/Component.hpp"

class CameraControl : public host::Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;

    /// The duration plays no part.
    void ShakeCamera(float shakeDuration);

private:
    host::Entity* transform_ = nullptr;
    float shakeAmt_ = 2;
};
