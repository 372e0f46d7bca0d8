/*
 * Asks the bound game services to authenticate and routes the answer to SignInDone, which also
 * receives a failure when no services are bound.
 */
#include "services/SignIn.hpp"

#include "platform/log/Log.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Text.hpp"
#include "services/Achievements.hpp"

SignIn::SignIn() : self_(std::make_shared<SignIn*>(this)) {
    ExposeOperation("LogIn", [this] { StartRoutine(LogIn()); });
}

SignIn::~SignIn() { *self_ = nullptr; }

host::Routine SignIn::LogIn() {
    if (host::GameServices* services = Service<Achievements>().Services()) {
        // The callback holds a weak pointer instead of `this`, so a pending answer does not keep
        // the slot alive.
        std::weak_ptr<SignIn*> self = self_;
        services->Authenticate([self](bool success) {
            // Needs both checks: the slot may have been freed, or still exist but have been nulled
            // by the destructor.
            if (auto alive = self.lock(); alive && *alive) (*alive)->SignInDone(success);
        });
    } else {
        SignInDone(false);
    }
    co_await host::NextFrame{};
}

void SignIn::SignInDone(bool success) {
    if (!success) {
        host::Log::Warning("Failed to sign in with Google Play Games.");
        return;
    }
    loggedIn_ = true;
    host::Log::Warning("Login successful!");
    if (text)
        if (host::GameServices* services = Service<Achievements>().Services()) text->text = services->UserName();
}
