/*
 * Sends the player to the map, a replay or the next level through GameFlow, then broadcasts one
 * shared event.
 */
#include "ui/level/LevelExit.h"

#include "foundation/events/EventsController.h"
#include "foundation/flow/GameFlow.h"

namespace Golf::UI {
namespace {

// The event carries no argument, so it is the same for all three exits.
void Announce() {
    EventsController::Broadcast(EventsType::OnNextLevel);
}

}  // namespace

void LeaveForMap() {
    Core::GameFlow::instance().LoadMainMenu(ScreenID::quest, true);
    Announce();
}

void LeaveForReplay() {
    Core::GameFlow::instance().ReplayQuestLevel(true);
    Announce();
}

void LeaveForNextLevel() {
    Core::GameFlow::instance().NextQuestLevel(false);
    Announce();
}

}  // namespace Golf::UI
