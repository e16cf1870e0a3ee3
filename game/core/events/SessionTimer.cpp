/*
 * Level time is the difference between two real-time readings, so LevelStart() must come before
 * LevelEnd().
 */
#include "game/core/events/SessionTimer.h"

#include "engine/core/Time.h"

namespace ow::game {

void SessionTimer::LevelStart() { _timeInSeconds = static_cast<float>(Time::RealtimeSinceStartup()); }

void SessionTimer::LevelEnd() { _levelTime = static_cast<float>(Time::RealtimeSinceStartup()) - _timeInSeconds; }

}  // namespace ow::game
