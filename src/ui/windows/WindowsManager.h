#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "foundation/singletons/Singleton.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

class WindowAlert;
class WindowBattleSearch;
class WindowMergeProgress;
class WindowRateUs;
class WindowSpinWheel;
class WindowUpdateNeed;

// A scene's open and waiting windows, and those that several of its parts share.
class WindowsManager final : public Utilites::Singleton<WindowsManager> {
public:
    Handle<GameObject> parentOpened;
    Handle<GameObject> parentClosed;

    std::vector<Handle<WindowPopUp>> windowsOpened;  // the last is on top
    std::deque<Handle<WindowPopUp>> windowsWaitToOpen;

    // Those that the scene does not use stay empty.
    Handle<WindowMergeProgress> windowMerge;
    Handle<WindowAlert> windowAlert;
    Handle<WindowPopUp> windowAbout;
    Handle<WindowPopUp> windowWait;
    Handle<WindowUpdateNeed> windowUpdate;
    Handle<WindowRateUs> windowRateUs;
    Handle<WindowSpinWheel> windowSpinWheel;
    Handle<WindowBattleSearch> windowBattleSearch;

    // Every window below the manager, open or not.
    std::vector<WindowPopUp*> windows() const { return gameObject().GetComponentsInChildren<WindowPopUp>(true); }

    void AddToOpened(WindowPopUp& window);
    void AddToWaiting(WindowPopUp& window);
    void RemoveFromOpened(WindowPopUp& window);
    // From the top down, the waiting ones too. It stops at a window that refuses to close.
    void CloseAll();

private:
    // Silent: a place to trace the stack from while debugging.
    void Log(std::string_view /*message*/) const {}
};

}  // namespace Golf::UI
