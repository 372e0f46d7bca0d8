/*
 * One routine, Present, drains the queue, and showing_ keeps Show from starting a second one
 * beside it.
 */
#include "hud/Toast.hpp"

#include "platform/scene/Entity.hpp"
#include "platform/ui/Text.hpp"

#include <utility>

void Toast::OnFirstFrame() {
    // A message shown before the first frame keeps its panel.
    if (!showing_) SetPanel(false);
}

void Toast::OnDeactivate() {
    // The routine stops with the entity; what it had not shown yet goes with it.
    showing_ = false;
    queue_.clear();
    SetPanel(false);
}

void Toast::Show(std::string message, bool urgent) {
    if (urgent && showing_) {
        StopRoutine(presenting_);
        // The interrupted text goes in first and the urgent one in front of it, giving urgent,
        // interrupted, then the rest. Present sets showing_ again itself.
        queue_.push_front(std::move(current_));
        queue_.push_front(std::move(message));
        presenting_ = StartRoutine(Present());
        return;
    }
    queue_.push_back(std::move(message));
    if (!showing_) presenting_ = StartRoutine(Present());
}

host::Routine Toast::Present() {
    showing_ = true;
    while (!queue_.empty()) {
        current_ = std::move(queue_.front());
        queue_.pop_front();
        if (text) text->text = current_;
        SetPanel(true);
        co_await host::WaitForSeconds{showFor};
    }
    SetPanel(false);
    showing_ = false;
}

void Toast::SetPanel(bool shown) {
    if (host::Entity* e = panel.Get()) e->SetActive(shown);
}
