#pragma once

#include "engine/core/Event.h"
#include "engine/core/Wire.h"
#include "foundation/Namespaces.h"
#include "foundation/flow/GameMode.h"
#include "foundation/flow/ScreenID.h"

namespace Golf::Core {

// What is being played and the ways to play something else, for the floors below the game manager.
class GameFlow {
public:
    static constexpr int SCENE_INDEX_INIT = 0;
    static constexpr int SCENE_INDEX_HOME = 1;
    static constexpr int SCENE_QUEST_LEVEL = 2;
    static constexpr int SCENE_BATTLE_ARENA = 3;
    static constexpr int LEVEL_NUM_TUTORIAL = 1;
    static constexpr int LEVEL_NUM_TOTAL_HARDCODE = 130;
    static constexpr int LEVELS_PER_WORLD = 40;
    static constexpr int WORLD_COUNT = 4;

    static GameFlow& instance() { return Wire<GameFlow>::Get(); }

    // Only the game manager and the loading manager write these.
    static GameMode& CurrentMode() { return PerRun<State>().mode; }
    static int& CurrentWorld() { return PerRun<State>().world; }
    // The quest level or the battle course; 0 on the home scene.
    static int& CurrentLevel() { return PerRun<State>().level; }
    // From the start of a scene load until the loading screen has faded away.
    static bool& IsLoading() { return PerRun<State>().isLoading; }
    // Carries the index of the scene to come.
    static Event<int>& BeforeLoadScene() { return PerRun<State>().beforeLoadScene; }

    static bool IsPlayingQuestMode() { return CurrentMode() == GameMode::Quest && CurrentLevel() > 0; }
    static bool IsPlayingBattleMode() { return CurrentMode() == GameMode::Battle && CurrentLevel() > 0; }

    // The world of a quest level, from 1. A number outside the four worlds counts as world 1.
    static constexpr int GetWorldNum(int levelNum) {
        return levelNum < 1 || levelNum > LEVELS_PER_WORLD * WORLD_COUNT ? 1 : (levelNum - 1) / LEVELS_PER_WORLD + 1;
    }

    virtual ~GameFlow() = default;

    // With `showAd`, an interstitial that is due is shown behind the loading screen. A level or a battle course is
    // refused, with a log line, while a load runs.
    virtual void LoadMainMenu(UI::ScreenID screenID, bool showAd) = 0;
    virtual void StartQuestLevel(int levelNum, bool showAd) = 0;
    virtual void ReplayQuestLevel(bool showAd) = 0;
    virtual void NextQuestLevel(bool showAd) = 0;
    virtual void StartBattleArena(int worldNum, int levelNum, bool showAd) = 0;

    // The buttons of the sign-in panel.
    virtual void SignUpAsGuest() = 0;
    virtual void SignUpByFacebook() = 0;
    virtual void SignUpByGameCenter() = 0;
    virtual void SignUpByApple() = 0;

private:
    struct State {
        GameMode mode = GameMode::None;
        int world = 0;
        int level = 0;
        bool isLoading = false;
        Event<int> beforeLoadScene;
    };
};

}  // namespace Golf::Core
