#pragma once
// `--open SECTION`: once the menu's home has run its first frame, sends its tab "Button_<SECTION>" one tap,
// as a player's would (the camera glides to the section and its window opens), so a screenshot
// or a headless run can show a section. Once only; a section the menu lacks is said in the log
// after the menu's first frame.
#include "platform/engine/Engine.hpp"

#include <string>

class MenuOpener : public host::EngineSystem {
public:
    explicit MenuOpener(std::string section) : section_(std::move(section)) {}

    void EndFrame(host::Engine& engine) override;

private:
    std::string section_;
    bool seen_ = false;  // the menu was built: the tap comes at the end of its first frame
    bool done_ = false;
};
