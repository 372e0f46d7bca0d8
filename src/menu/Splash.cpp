/*
 * Starts a routine that waits and then loads a named scene.
 */
#include "menu/Splash.hpp"

#include "platform/engine/Engine.hpp"

void Splash::OnFirstFrame() { StartRoutine(OpenNextScreen()); }

host::Routine Splash::OpenNextScreen() {
    co_await host::WaitForSeconds{kDelay};
    engine().LoadScene("Game");
}
