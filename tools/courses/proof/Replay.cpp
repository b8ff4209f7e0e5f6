/*
 * Stores a round as one JSON command per line and plays it back through a Stage. The numbers come
 * from the game's own level sheet and quest manager, not from the simulator that found the round.
 */
#include "courses/proof/Replay.h"

#include <sstream>

#include "course/level/LevelController.h"
#include "course/quests/QuestManager.h"
#include "courses/Shipped.h"
#include "engine/storage/Files.h"

namespace Courses {
namespace {

// From the opening of the win window until the result is stored and the quest judged.
constexpr double STORING_TIME = 1;

}  // namespace

std::filesystem::path Replay::Folder() {
    return Shipped::Checkout() / "tests/replays";
}

std::filesystem::path Replay::PathOf(int course) {
    return Folder() / fmt::format("{}.jsonl", course);
}

std::filesystem::path Replay::QuestPathOf(int course) {
    return Folder() / fmt::format("{}.quest.jsonl", course);
}

std::optional<Replay> Replay::Read(const std::filesystem::path& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) return std::nullopt;
    Replay replay;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) replay.commands.push_back(Json::Parse(line));
    return replay;
}

void Replay::Write(const std::filesystem::path& path) const {
    std::string text;
    for (const Json& command : commands) text += command.Dump() + '\n';
    Shipped::WriteFile(path, text);
}

Replay::Result Replay::Play(Stage& stage, const TrackData& course) const {
    stage.Enter(course);
    // Do throws at the first command that fails, so a round that goes astray never yields a
    // result.
    for (const Json& command : commands) stage.Do(command);
    stage.Do(Json::Object{{"do", "until"}, {"window", "WindowWinGame"}});
    // The wait above ends as soon as the window is there. Without this step the sheet and the
    // quest could be read before they are final.
    stage.driver().Step(STORING_TIME);
    const LevelData& sheet = LevelController::instance().data();
    return {sheet.hitsUsed, sheet.hits,       sheet.coinsCollected,
            sheet.score,    sheet.GetStars(), QuestManager::instance().IsQuestCompleted()};
}

}  // namespace Courses
