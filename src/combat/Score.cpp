/*
 * Makes the score event callable by name and sends the points as they stand then.
 */
#include "combat/Score.hpp"

#include "core/EventManager.hpp"

Score::Score() { Expose("StartScoreUpdateEvent", &Score::StartScoreUpdateEvent); }

void Score::StartScoreUpdateEvent() { Service<EventManager>().UpdateScore(score); }
