/*
 * Passes the pointer events of the input surface on to the registered listeners. The list and the
 * two touch flags are state of the run, reached through static methods, so they do not belong to
 * one instance. The pointer handlers update their flag, if they have one, and then call Forward.
 */
#include "foundation/input/TouchListener.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Utilites {
namespace {

struct Touches {
    // Not owned: the list never deletes a listener.
    std::vector<ITouchable*> listeners;
    bool isDragging = false;
    bool isPointerDown = false;
};

bool IsListening(const ITouchable* listener) {
    return std::ranges::count(TouchListener::touchables(), listener) > 0;
}

}  // namespace

const std::vector<ITouchable*>& TouchListener::touchables() {
    return PerRun<Touches>().listeners;
}

void TouchListener::Add(ITouchable* listener) {
    // Adding a listener twice changes nothing: it keeps its place, hears each event once, and one
    // Remove is enough.
    if (!IsListening(listener)) PerRun<Touches>().listeners.push_back(listener);
}

void TouchListener::Remove(ITouchable* listener) {
    std::erase(PerRun<Touches>().listeners, listener);
}

void TouchListener::Clear() {
    // When a listener calls this during an event, those still waiting for their turn are skipped
    // too, since Forward checks the list before each call.
    PerRun<Touches>().listeners.clear();
}

bool TouchListener::isDragging() {
    return PerRun<Touches>().isDragging;
}

bool TouchListener::isPointerDown() {
    return PerRun<Touches>().isPointerDown;
}

void TouchListener::OnPointerDown(const PointerEvent& event) {
    PerRun<Touches>().isPointerDown = true;
    Forward("OnPointerDown", &ITouchable::OnPointerDown, event);
}

void TouchListener::OnPointerUp(const PointerEvent& event) {
    PerRun<Touches>().isPointerDown = false;
    Forward("OnPointerUp", &ITouchable::OnPointerUp, event);
}

void TouchListener::OnPointerClick(const PointerEvent& event) {
    Forward("OnPointerClick", &ITouchable::OnPointerClick, event);
}

void TouchListener::OnBeginDrag(const PointerEvent& event) {
    PerRun<Touches>().isDragging = true;
    Forward("OnBeginDrag", &ITouchable::OnBeginDrag, event);
}

void TouchListener::OnDrag(const PointerEvent& event) {
    Forward("OnDrag", &ITouchable::OnDrag, event);
}

void TouchListener::OnEndDrag(const PointerEvent& event) {
    // Cleared before forwarding, so a listener that handles the end of a drag already reads
    // isDragging() as false.
    PerRun<Touches>().isDragging = false;
    Forward("OnEndDrag", &ITouchable::OnEndDrag, event);
}

void TouchListener::Log(std::string_view text) const {
    if (isDebugMode) Engine::Log::Info("[TouchListener] {}", text);
}

// Walks a copy, because a listener may change the list while it is being called. With A, B and C
// registered, if A removes B and adds D, then B is skipped, C is called and D is not.
void TouchListener::Forward(std::string_view name, void (ITouchable::*method)(const PointerEvent&),
                            const PointerEvent& event) {
    Log(name);
    // A listener that joins meanwhile waits for the next event; one that leaves hears no more.
    for (ITouchable* listener : std::vector(touchables())) {
        if (IsListening(listener)) (listener->*method)(event);
    }
}

}  // namespace Utilites
