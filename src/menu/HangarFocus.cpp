/*
 * Offers a call without arguments that sends this component's stored target as a focus request.
 */
#include "menu/HangarFocus.hpp"

#include "core/EventManager.hpp"

HangarFocus::HangarFocus() { Expose("StartCameraFocusEvent", &HangarFocus::StartCameraFocusEvent); }

void HangarFocus::StartCameraFocusEvent() { Service<EventManager>().FocusCamera(targetPosition, targetCameraSize); }
