/*
 * Links the button on the same entity to the device's page opener; `targetUrl` is read at the
 * click, so a later change counts.
 */
#include "menu/UIButtonGoToUrl.hpp"

#include "platform/device/Device.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Button.hpp"

void UIButtonGoToUrl::OnFirstFrame() {
    auto* button = entity().Get<host::Button>();
    if (!button) {
        host::Log::Warning("UIButtonGoToUrl on \"" + entity().name + "\" has no button");
        return;
    }
    button->onClick.AddListener([this] { host::Device::OpenUrl(engine(), targetUrl); });
}
