// The ways from one scene to another. The start-up and the sign-in buttons have files of their own.
#include "app/flow/GameManager.h"

#include "app/flow/LoadingManager.h"
#include "course/data/TracksContainer.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "foundation/progress/ProgressManager.h"
#include "ui/options/WindowUpdateNeed.h"
#include "ui/windows/WindowsManager.h"

namespace Golf::Core {
namespace {

// Answers true when the request is to be dropped. Requests are not queued: one that comes during a
// load is logged and forgotten.
bool RefuseWhileLoading(int levelNum) {
    if (!GameFlow::IsLoading()) return false;
    Log::Info("[GameManager] Can't load new Level ({})! Still loading prevous Level ({})!", levelNum,
              GameFlow::CurrentLevel());
    return true;
}

// The course is looked up first, so an unknown number leaves mode, world and level as they were.
// These three are set before LoadScene, because the new scene is built from them.
void StartCourse(const World::TracksContainer& courses, GameMode mode, int worldNum, int levelNum, int sceneIndex,
                 bool showAd) {
    if (!courses.GetTrackByID(EnumName(mode), levelNum)) {
        return Log::Error("[GameManager] Can't find Track with id = {}", levelNum);
    }
    GameFlow::CurrentMode() = mode;
    GameFlow::CurrentWorld() = worldNum;
    GameFlow::CurrentLevel() = levelNum;
    GameManager::loading().LoadScene(sceneIndex, showAd);
}

}  // namespace

LoadingManager& GameManager::loading() {
    return LoadingManager::instance();
}

// Not refused while another load runs, unlike the courses: LoadingManager lets the latest load
// win. CurrentWorld keeps its last value.
void GameManager::LoadMainMenu(UI::ScreenID screenID, bool showAd) {
    GameFlow::CurrentMode() = GameMode::None;
    GameFlow::CurrentLevel() = 0;
    loading().LoadMainMenu(screenID, showAd);
}

void GameManager::StartQuestLevel(int levelNum, bool showAd) {
    if (RefuseWhileLoading(levelNum)) return;
    // Only the upper end is checked here; a number that is too low is left to the lookup in
    // StartCourse.
    if (levelNum > GameFlow::LEVEL_NUM_TOTAL_HARDCODE) {
        return Log::Error("[GameManager] Can't load Level with id = {}", levelNum);
    }
    StartCourse(*tracksContainer, GameMode::Quest, GameFlow::GetWorldNum(levelNum), levelNum,
                GameFlow::SCENE_QUEST_LEVEL, showAd);
}

void GameManager::ReplayQuestLevel(bool showAd) {
    if (GameFlow::IsPlayingQuestMode()) StartQuestLevel(GameFlow::CurrentLevel(), showAd);
}

void GameManager::NextQuestLevel(bool showAd) {
    // After the last level the number is one too high, so StartQuestLevel logs an error and the
    // current level stays.
    if (GameFlow::IsPlayingQuestMode()) StartQuestLevel(GameFlow::CurrentLevel() + 1, showAd);
}

void GameManager::StartBattleArena(int worldNum, int levelNum, bool showAd) {
    if (RefuseWhileLoading(levelNum)) return;
    // The caller names the world here, while a quest level's world follows from its number. The
    // lookup among the battle courses is the only check of levelNum.
    StartCourse(*tracksContainer, GameMode::Battle, worldNum, levelNum, GameFlow::SCENE_BATTLE_ARENA, showAd);
}

void GameManager::OnSceneLoaded(int sceneIndex) {
    if (sceneIndex == GameFlow::SCENE_INDEX_HOME) CheckSecurity();
}

void GameManager::CheckSecurity() {
    if (ProgressManager::gameData().security.HARD_LOCK_CHINA == 1)
        UI::WindowsManager::instance().windowUpdate->OpenAbove();
}

}  // namespace Golf::Core
