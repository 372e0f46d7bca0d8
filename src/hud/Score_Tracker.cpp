/*
 * Adds each score event to a running total and rewrites the widget found at creation.
 * RunStatistics uses the same Format, so both show scores alike.
 */
#include "hud/Score_Tracker.hpp"

#include "core/EventManager.hpp"
#include "core/Saturating.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Text.hpp"

#include <cstdio>

void Score_Tracker::OnCreate() { textField_ = entity().Get<host::Text>(); }

void Score_Tracker::OnActivate() { EventManager::OnScoreUpdateEvent.Subscribe<&Score_Tracker::UpdateScore>(this); }

void Score_Tracker::OnDeactivate() { EventManager::OnScoreUpdateEvent.Unsubscribe<&Score_Tracker::UpdateScore>(this); }

void Score_Tracker::UpdateScore(int argScore) {
    totalScore_ = Saturating::Add(totalScore_, argScore);
    if (textField_) textField_->text = Format(totalScore_);
}

std::string Score_Tracker::Format(int total) {
    char buf[16];
    // Seven is a minimum width: 12345678 keeps its eight digits.
    std::snprintf(buf, sizeof buf, "%07d", total);
    return buf;
}
