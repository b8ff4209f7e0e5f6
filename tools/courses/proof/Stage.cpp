/*
 * Runs the game in simulated mode on a temporary data folder and drives it by commands. The
 * constructor signs in as a guest and waits for the quest level scene; Enter then writes a player
 * record, puts the course in the quest pack and plays up to the first aiming frame. Everything
 * goes through Do, which turns a failed command into an exception.
 */
#include "courses/proof/Stage.h"

#include <cstdlib>

#include "course/authoring/plan/CoursePlan.h"
#include "course/data/TracksContainer.h"
#include "course/powerups/PowerUpsManager.h"
#include "engine/core/Log.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/progress/ProgressManager.h"

namespace Courses {
namespace {

// A battle course borrows the place of a level that has no tutorial.
constexpr int BORROWED_LEVEL = 2;
constexpr int UNCOUNTED_HITS = 99;
constexpr int TUTORIAL_DONE = 99;

std::filesystem::path MakeTempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "minigolf-stage-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so it needs a string that may be
    // changed.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

void PrepareRecord(int level) {
    PlayerData record = ProgressManager::playerData();
    record.Levels.clear();
    // For level 5 this records levels 0 to 4 as won.
    for (int won = 0; won < level; ++won) record.Levels.push_back({.ID = won, .Score = 1});
    record.Gifts = {};
    record.PowerUps = PowerUpsManager::instance().GetStartPowerUps();
    for (PowerUpSave& stock : record.PowerUps) stock.count = 1;
    if (level > 1) record.Tutorial.StartStage = TUTORIAL_DONE;
    ProgressManager::SetPlayerData(std::move(record));
}

}  // namespace

bool IsBattleCourse(const TrackData& course) {
    return PackOfCourse(course.num) == TracksContainer::BATTLE_PACK;
}

Stage::Stage(const RuntimeOptions& options) : folder(MakeTempFolder()) {
    Log::Redirect([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Fault) fmt::print(stderr, "{}\n", line);
    });
    App::Options simulated{.runtime = options};
    // Set after the caller's options are copied, so the folder and the simulated mode hold
    // whatever was passed in.
    simulated.runtime.dataFolder = folder;
    simulated.runtime.isSimulated = true;
    game.emplace(simulated);
    Tap("PanelLoading.OnClickGuest");
    Do(Json::Object{{"do", "until"}, {"scene", Core::GameFlow::SCENE_QUEST_LEVEL}});
}

Stage::~Stage() {
    // The game must end before its folder is removed. The error code keeps a failed removal from
    // throwing out of the destructor.
    game.reset();
    Log::Redirect({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void Stage::Enter(TrackData course) {
    if (IsBattleCourse(course)) {
        // Changes only this copy. The record, the pack and the level command below all use the
        // borrowed number.
        course.num = BORROWED_LEVEL;
        course.startHits = UNCOUNTED_HITS;
    }
    PrepareRecord(course.num);
    TracksContainer::instance().Put(TracksContainer::QUEST_PACK, course);
    Do(Json::Object{{"do", "level"}, {"number", course.num}});
    Tap("WindowPlayLevel.OnPressPlay");
    Do(Json::Object{{"do", "until"}, {"state", "Aiming"}});
}

Json Stage::Do(const Json& command) {
    Json answer = game->Execute(command);
    if (answer["ok"] != true)
        throw std::runtime_error(fmt::format("{}: {}", command.Dump(), answer["error"].AsString()));
    return answer;
}

void Stage::Tap(std::string_view control) {
    Do(Json::Object{{"do", "until"}, {"control", control}});
    Do(Json::Object{{"do", "tap"}, {"control", control}});
}

}  // namespace Courses
