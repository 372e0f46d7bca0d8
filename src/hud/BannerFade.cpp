/*
 * Each frame moves one shown share towards the target set by the exposed operations, and the
 * widgets' alphas follow it.
 */
#include "hud/BannerFade.hpp"

#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Graphic.hpp"

#include <algorithm>

BannerFade::BannerFade() {
    Expose("FadeIn", &BannerFade::FadeIn);
    Expose("FadeOut", &BannerFade::FadeOut);
}

void BannerFade::OnFirstFrame() {
    graphics_ = entity().GetAllInChildren<host::Graphic>(true);
    for (const host::Graphic* g : graphics_) alphas_.push_back(g->color.a);
    Apply();
}

void BannerFade::OnFrame() {
    if (shown_ == target_) return;
    const float step = fadeTime > 0 ? clock().deltaTime / fadeTime : 1;
    // The clamp lands exactly on the target, so the equality test above can end the fade.
    shown_ = target_ > shown_ ? std::min(target_, shown_ + step) : std::max(target_, shown_ - step);
    Apply();
}

void BannerFade::Apply() {
    // Scaling the stored alpha avoids compounding: 0.8 at half view gives 0.4.
    for (std::size_t i = 0; i < graphics_.size(); ++i) graphics_[i]->color.a = alphas_[i] * shown_;
}
