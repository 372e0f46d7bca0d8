#pragma once
// Signs the local player in to the game services and shows the player's name once signed in.
// LogIn is a frame routine that nothing starts by itself: the scene binds the operation "LogIn"
// (or starts the routine). The outcome only writes a warning to the log; nothing is retried.
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <memory>

namespace host {
class Text;
}

class SignIn : public host::Component {
public:
    /// Receives the signed-in player's name (set in the scene; may be null).
    host::Text* text = nullptr;

    SignIn();
    ~SignIn() override;

    /// Asks the game services to authenticate the local user, then waits for the next frame
    /// (it does not wait for the answer).
    host::Routine LogIn();
    /// The answer of the sign-in: on success shows the user's name in `text`.
    void SignInDone(bool success);

    bool loggedIn() const { return loggedIn_; }

private:
    bool loggedIn_ = false;
    // Lets an answer that comes after this component is gone find out (services may answer late).
    std::shared_ptr<SignIn*> self_;
};
