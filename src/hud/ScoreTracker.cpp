/*
 * Adds up score events and writes the total into the widget found at creation; without a widget
 * the sum still runs on. RunStatistics uses Format too, so both show scores alike.
 */
#include "hud/ScoreTracker.hpp"

#include "core/EventManager.hpp"
#include "core/Saturating.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Text.hpp"

#include <cstdio>

void ScoreTracker::OnCreate() { textField_ = entity().Get<host::Text>(); }

void ScoreTracker::OnActivate() { Service<EventManager>().OnScoreUpdateEvent.Subscribe<&ScoreTracker::UpdateScore>(this); }

void ScoreTracker::OnDeactivate() { Service<EventManager>().OnScoreUpdateEvent.Unsubscribe<&ScoreTracker::UpdateScore>(this); }

void ScoreTracker::UpdateScore(int argScore) {
    totalScore_ = Saturating::Add(totalScore_, argScore);
    if (textField_) textField_->text = Format(totalScore_);
}

std::string ScoreTracker::Format(int total) {
    // The longest int takes 11 characters and the terminator, so 16 are enough.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%07d", total);
    return buf;
}
