/*
 * Wires the entity's button to open an address.
 */
#include "menu/UI_Button_GoToUrl.hpp"

#include "platform/device/Device.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Button.hpp"

void UI_Button_GoToUrl::OnFirstFrame() {
    auto* button = entity().Get<host::Button>();
    if (!button) {
        host::Log::Warning("UI_Button_GoToUrl on \"" + entity().name + "\" has no button");
        return;
    }
    // targetUrl is read at the click, so a value changed after this point counts.
    button->onClick.AddListener([this] { host::Device::OpenUrl(targetUrl); });
}
