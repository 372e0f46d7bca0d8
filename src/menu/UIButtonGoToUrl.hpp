#pragma once
// A button that opens a web page: before its first frame it adds a click listener to the button
// on its own entity that asks the device to open `targetUrl` (only http and https addresses).
#include "platform/scene/Component.hpp"

#include <string>

class UIButtonGoToUrl : public host::Component {
public:
    /// The address to open (set in the scene).
    std::string targetUrl;

    void OnFirstFrame() override;
};
