/*
 * Keeps one slot per event id for the run and checks that a caller's payload types match those of
 * the listeners there.
 */
#include "foundation/events/EventsController.h"

#include <map>
#include <stdexcept>

#include "engine/core/EnumName.h"
#include "engine/core/PerRun.h"

namespace EventsCore {

std::unique_ptr<EventsController::Entry>& EventsController::SlotOf(EventsType eventName) {
    // An id used for the first time gets an empty slot, which FindEntry reports as no listeners.
    return PerRun<std::map<EventsType, std::unique_ptr<Entry>>>()[eventName];
}

void EventsController::AddListener(EventsType checkLevel) {
    throw std::logic_error("AddListener without a callback is not implemented (" + EnumName(checkLevel) + ")");
}

EventsController::Entry* EventsController::FindEntry(EventsType eventName, const std::type_info& expected) {
    Entry* entry = SlotOf(eventName).get();
    // Tested before the type, so that SetupEvent can replace an entry without listeners by one for
    // another payload.
    if (!entry || !entry->HasListeners()) return nullptr;
    if (typeid(*entry) != expected) {
        throw std::invalid_argument("Type mismatch: the listeners of " + EnumName(eventName) + " take another payload");
    }
    return entry;
}

}  // namespace EventsCore
