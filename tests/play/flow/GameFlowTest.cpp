/*
 * Drives the flow between the home scene, quest levels and battles through a booted game. Each
 * test starts from the home scene as a guest, asks the flow for a change, and lets game time pass
 * until the loading is over. What counts is which scene, world, level and mode result, when the
 * loading panel covers the screen, and which requests are refused.
 */
#include "foundation/flow/GameFlow.h"

#include "app/flow/LevelsManager.h"
#include "app/flow/LoadingManager.h"
#include "course/data/TracksContainer.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/sound/SoundSystem.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "support/play/PlayTest.h"

namespace Golf::Core {
namespace {

class GameFlowTest : public Testing::PlayTest {
protected:
    GameFlowTest() {
        Boot();
        // Set after the boot and before the tap, so that the guest starts with this record.
        SetRecord(R"({"Tutorial": {"StartStage": 99}, "Settings": {"MusicOff": true}})");
        Tap("PanelLoading.OnClickGuest");
        UntilScene(GameFlow::SCENE_INDEX_HOME);
    }

    static GameFlow& flow() { return GameFlow::instance(); }
    static bool isPanelShown() { return LoadingManager::instance().panel->gameObject().activeInHierarchy(); }
    static bool isMenuMusicOn() { return SoundsAndMusicHolder::instance().IsPlaying(SoundIds::MainMenu); }

    // For the rules of the flow, which do not depend on what a course looks like.
    static void AddEmptyCourse(std::string_view pack, int number) {
        // Only the number is filled in, because these tests ask for a course by number and never
        // play it.
        World::TrackData course;
        course.num = number;
        World::TracksContainer::instance().Put(pack, course);
        for (const int scene : {GameFlow::SCENE_QUEST_LEVEL, GameFlow::SCENE_BATTLE_ARENA})
            Scenes::Register(scene, "Empty", [] {});
    }
};

TEST_F(GameFlowTest, SceneChangesBehindTheLoadingScreenAndTakesItsMusicAlong) {
    EXPECT_TRUE(isMenuMusicOn());
    // The music was switched off in the record: it counts as playing, but at volume zero.
    EXPECT_EQ(Services::Audio::SoundSystem::GetVolume(Services::Audio::SoundMixerGroup::Music), 0);
    const double start = Time::time();
    flow().StartQuestLevel(2, true);
    // The call only starts the change; the panel is not up yet when it returns.
    EXPECT_FALSE(isPanelShown());

    // Stops at the moment the scene number changes, when the panel must still cover the screen.
    // UntilScene below goes on to the end of the loading.
    ASSERT_TRUE(StepUntil([] { return LoadingManager::GetSceneNum() == GameFlow::SCENE_QUEST_LEVEL; }));
    EXPECT_TRUE(isPanelShown());
    EXPECT_FALSE(isMenuMusicOn());
    UntilScene(GameFlow::SCENE_QUEST_LEVEL);
    EXPECT_FALSE(isPanelShown());
    // In game time, from the request until the panel is gone.
    EXPECT_NEAR(Time::time() - start, 1.6, 0.1);

    flow().LoadMainMenu(UI::ScreenID::shop, false);
    UntilScene(GameFlow::SCENE_INDEX_HOME);
    EXPECT_EQ(Look()["screen"], "shop");
    EXPECT_TRUE(isMenuMusicOn());
    EXPECT_FALSE(SoundsAndMusicHolder::instance().IsPlaying(SoundIds::QuestMode));
}

TEST_F(GameFlowTest, WayHomeOvertakesALevelThatIsStillLoading) {
    flow().StartQuestLevel(2, false);
    Step(0.1);
    flow().LoadMainMenu(UI::ScreenID::quest, false);
    // Waits for something that must not happen. Three seconds are well beyond the 1.6 or so that a
    // full change takes.
    EXPECT_FALSE(StepUntil([] { return LoadingManager::GetSceneNum() != GameFlow::SCENE_INDEX_HOME; }, 3));
    EXPECT_TRUE(CanTap("PanelMainMenu.shop"));
}

TEST_F(GameFlowTest, LevelDecidesTheWorldAndABattleBringsItsOwn) {
    // The pairs sit on the borders between worlds: 40 is the last level of the first, 41 the first
    // of the second.
    for (const auto& [level, world] : {std::pair{40, 1}, {41, 2}, {120, 3}, {121, 4}, {130, 4}}) {
        AddEmptyCourse("Quest", level);
        flow().StartQuestLevel(level, false);
        UntilScene(GameFlow::SCENE_QUEST_LEVEL);
        EXPECT_EQ(GameFlow::CurrentWorld(), world) << level;
    }
    // The loop ended on level 130, so the next would be 131, which must be refused.
    flow().NextQuestLevel(false);
    EXPECT_TRUE(log.Has("[GameManager] Can't load Level with id = 131"));

    AddEmptyCourse("Battle", 999);
    // The world is the 3 given here; the course's number has no say in it.
    flow().StartBattleArena(3, 999, false);
    UntilScene(GameFlow::SCENE_BATTLE_ARENA);
    EXPECT_TRUE(GameFlow::IsPlayingBattleMode());
    EXPECT_EQ(GameFlow::CurrentWorld(), 3);
    // There is no quest level to replay during a battle, so no loading may begin.
    flow().ReplayQuestLevel(false);
    EXPECT_FALSE(GameFlow::IsLoading());
}

TEST_F(GameFlowTest, RefusedStartsChangeNothingButTheMenuIsNeverRefused) {
    flow().NextQuestLevel(false);
    flow().StartQuestLevel(0, false);
    flow().StartBattleArena(1, 7777, false);
    // Three calls were refused, but only two of them leave this line.
    EXPECT_EQ(log.Count("[GameManager] Can't find Track with id"), 2);
    EXPECT_FALSE(GameFlow::IsLoading());
    EXPECT_EQ(GameFlow::CurrentMode(), GameMode::None);

    flow().StartQuestLevel(2, false);
    flow().StartQuestLevel(3, false);
    flow().StartBattleArena(1, 201, false);
    // Both later starts are refused while level 2 loads, and the level it names stays current.
    EXPECT_EQ(log.Count("Still loading prevous Level (2)!"), 2);
    EXPECT_EQ(GameFlow::CurrentLevel(), 2);

    Step(1);
    flow().LoadMainMenu(UI::ScreenID::quest, false);
    EXPECT_TRUE(StepUntil([] { return !GameFlow::IsLoading(); }));
    EXPECT_EQ(LoadingManager::GetSceneNum(), GameFlow::SCENE_INDEX_HOME);
    EXPECT_FALSE(isPanelShown());
}

TEST_F(GameFlowTest, RemoteLockCoversTheHomeSceneAtItsNextLoad) {
    // No window is open beforehand, so the one awaited below comes with the lock.
    EXPECT_EQ(Look()["windows"].size(), 0u);
    GameData locked;
    locked.security.HARD_LOCK_CHINA = 1;
    ProgressManager::SetGameData(locked);
    // The home scene is already showing, and the lock takes hold only when it is loaded again.
    flow().LoadMainMenu(UI::ScreenID::quest, false);
    UntilWindow("WindowUpdateNeed");
}

TEST_F(GameFlowTest, SceneCatalogueListsTheScenesThatAreSet) {
    LevelsManager& catalogue = LevelsManager::instance();
    catalogue.menuScene = "Home";
    // The second Grass level has no scene and must be left out of the list, which starts with the
    // menu and then follows the worlds in order.
    catalogue.worlds = {{"Grass", {{.scene = "One"}, {}}}, {"Sand", {{.scene = "Two"}}}};
    catalogue.UpdateAllScenes();
    EXPECT_THAT(catalogue.allScenes, testing::ElementsAre("Home", "One", "Two"));
}

}  // namespace
}  // namespace Golf::Core
