/*
 * Polls the multiplier and compares it with shown_, which starts at 1 to agree with the text that
 * OnCreate() empties.
 */
#include "hud/ChainDisplay.hpp"

#include "combat/ScoreChain.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Text.hpp"

#include <string>

void ChainDisplay::OnCreate() {
    text_ = entity().Get<host::Text>();
    if (text_) text_->text.clear();
}

void ChainDisplay::OnFrame() {
    const int multiplier = scene().System<ScoreChain>().multiplier();
    if (multiplier == shown_ || !text_) return;
    shown_ = multiplier;
    text_->text = multiplier > 1 ? "x" + std::to_string(multiplier) : std::string();
}
