#pragma once
// `--open SECTION[/BUTTON]`: once the menu's home has run its first frame, sends its tab
// "Button_<SECTION>" one tap, as a player's would (the camera glides to the section and its
// window opens), and with a BUTTON, once it shows, that section's "Button_<BUTTON>" one tap
// ("Profile/BestRuns" opens the best runs), so a screenshot or a headless run can show a section
// or its dialog. Once only; a section or button the menu lacks is said in the log.
#include "platform/engine/Engine.hpp"

#include <string>

class MenuOpener : public host::EngineSystem {
public:
    explicit MenuOpener(const std::string& what);

    void EndFrame(host::Engine& engine) override;

private:
    static constexpr int kButtonFrames = 60;  // a second at 60 frames a second

    std::string section_, button_;
    bool seen_ = false;    // the menu was built: the tap comes at the end of its first frame
    bool tapped_ = false;  // the tab was tapped; the button's tap is next
    bool done_ = false;
    int waited_ = 0;  // frames since the tab's tap without the button showing
};
