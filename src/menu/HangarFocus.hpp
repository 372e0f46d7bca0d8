#pragma once
// A hangar section's control: its public operation "StartCameraFocusEvent" (bound to the
// section's button in the scene) asks the camera to glide to this section.
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"

class HangarFocus : public host::Component {
public:
    HangarFocus();

    /// Where the camera goes (world units) and the orthographic size it zooms to.
    host::Vec3 targetPosition;
    float targetCameraSize = 5;

    /// Raises EventManager.FocusCamera with the two fields.
    void StartCameraFocusEvent();
};
