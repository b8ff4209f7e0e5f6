/*
 * Starts a load whenever the window opens through Open(), and resets the scroll position after
 * each successful one.
 */
#pragma once

#include "engine/ui/ScrollView.h"
#include "ui/moregames/MoreGames.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// The window around the list of the maker's other games.
class WindowMoreGames final : public WindowPopUp {
public:
    Handle<Tools::MoreGames::MoreGames> manager;
    Handle<ScrollView> scroll;

    using WindowPopUp::Open;
    void Open() override {
        // Joined before the load starts, so that an answer given at once is heard too.
        manager->OnDataSucces.Add(this, &WindowMoreGames::OnLoad);
        manager->LoadGames();
        Open(true, false);
    }
    void OnLoad(bool /*isNew*/) { UpdateUI(); }
    void UpdateUI() override { scroll->SetVerticalNormalizedPosition(1); }
    void OnDisable() override {
        // The list may be destroyed before the window.
        if (manager) manager->OnDataSucces.RemoveAll(this);
    }
};

}  // namespace Golf::UI
