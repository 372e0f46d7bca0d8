#pragma once
// Fades a banner (its own widgets and its children's) in and out. Its animation controller
// calls the operations "FadeIn" and "FadeOut" from its states' events; the fade then runs over
// `fadeTime` seconds of game time. The banner starts hidden.
#include "platform/scene/Component.hpp"

#include <vector>

namespace host {
class Graphic;
}

class BannerFade : public host::Component {
public:
    float fadeTime = 0.25f;

    BannerFade();

    void OnFirstFrame() override;
    void OnFrame() override;

    void FadeIn() { target_ = 1; }
    void FadeOut() { target_ = 0; }
    /// 1 when fully shown, 0 when hidden.
    float shown() const { return shown_; }

private:
    void Apply();

    std::vector<host::Graphic*> graphics_;
    std::vector<float> alphas_;  // each widget's own alpha, at full view
    float shown_ = 0, target_ = 0;
};
