#pragma once
// The splash screen that opens the game: before its first frame it shows the preview picture of
// the device language on `img` (`ruPreview` for "Russian" and "Ukrainian", `enPreview` for every
// other language) and starts Delay(), which loads the scene with index 1, the menu, after
// `kDelay` seconds of game time (a paused clock does not run it down).
#include "platform/scene/Component.hpp"

#include <string>

namespace host {
class Image;
}

class SplashScene : public host::Component {
public:
    /// Seconds of game time the splash is shown.
    static constexpr float kDelay = 4;

    /// Shows the preview (set in the scene; lives as long as this component).
    host::Image* img = nullptr;
    /// Sprite names of the two previews.
    std::string enPreview;
    std::string ruPreview;

    void OnFirstFrame() override;
    /// The device language as the host names it ("Russian", "Ukrainian", "English", ...).
    std::string DetectLanguage() const;
    host::Routine Delay();
};
