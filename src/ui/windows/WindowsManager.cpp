/*
 * Keeps the stack of open windows and the queue of waiting ones, and moves each window's object
 * below the parent for its state. When the last open window leaves, the front of the queue opens,
 * so a close can lead straight into another open.
 */
#include "ui/windows/WindowsManager.h"

namespace Golf::UI {

void WindowsManager::AddToOpened(WindowPopUp& window) {
    Log("Add To Opened - " + window.gameObject().name);
    windowsOpened.emplace_back(window);
    window.gameObject().SetParent(parentOpened, false);
}

void WindowsManager::AddToWaiting(WindowPopUp& window) {
    // With nothing open there is no close to wait for. Open comes back through AddToOpened.
    if (windowsOpened.empty()) return window.Open(true, false);
    Log("Add To Waiting - " + window.gameObject().name);
    windowsWaitToOpen.emplace_back(window);
}

void WindowsManager::RemoveFromOpened(WindowPopUp& window) {
    if (std::erase(windowsOpened, &window) == 0) return;
    Log("Remove From Opened - " + window.gameObject().name);
    window.gameObject().SetParent(parentClosed, false);
    if (!windowsOpened.empty() || windowsWaitToOpen.empty()) return;

    const Handle<WindowPopUp> next = windowsWaitToOpen.front();
    windowsWaitToOpen.pop_front();
    Log("Remove From Waiting - " + next->gameObject().name);
    next->Open(true, false);
}

void WindowsManager::CloseAll() {
    Log("Closing All...");
    while (!windowsOpened.empty()) {
        const Handle<WindowPopUp> top = windowsOpened.back();
        // Closing the last open window takes one from the queue. The same window on top with 1
        // waiting before and 0 after was reopened from there; with 1 and 1 it refused.
        const std::size_t waiting = windowsWaitToOpen.size();
        top->Close();
        // On top again, it either refused or had been queued a second time.
        if (!windowsOpened.empty() && windowsOpened.back() == top && windowsWaitToOpen.size() >= waiting) break;
    }
    Log("Closed All!");
}

}  // namespace Golf::UI
