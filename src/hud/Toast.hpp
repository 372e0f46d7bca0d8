#pragma once
// A short message over the play or the menu: Show() queues a text, and each queued text in turn
// stands `showFor` seconds of game time in `text`, its `panel` shown meanwhile and hidden after.
// The first-minute hints and the achievement toasts both speak through one.
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"
#include "platform/time/Routine.hpp"

#include <deque>
#include <string>

namespace host {
class Text;
}

class Toast : public host::Component {
public:
    /// The plate shown while a message stands (a child of this entity); set in the scene.
    host::EntityRef panel;
    /// Where the message is written; set in the scene, lives as long as this component.
    host::Text* text = nullptr;
    /// Seconds of game time each message stands.
    float showFor = 4;

    /// Hides the panel.
    void OnFirstFrame() override;
    void OnDeactivate() override;

    /// Queues `message`; it shows at once when nothing else does. An `urgent` message shows at
    /// once all the same, and the one it cuts short comes again, whole, after it.
    void Show(std::string message, bool urgent = false);
    /// True while a message stands or waits.
    bool Busy() const { return showing_ || !queue_.empty(); }

private:
    host::Routine Present();
    void SetPanel(bool shown);

    std::deque<std::string> queue_;
    std::string current_;
    host::RoutineHandle presenting_;
    bool showing_ = false;
};
