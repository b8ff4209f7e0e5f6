#pragma once

#include <filesystem>
#include <optional>

#include "course/data/TrackData.h"
#include "drive/Driver.h"

namespace Courses {

using namespace Golf;
using namespace Golf::World;

// The whole game on a data folder of its own, signed in and ready to play any course. One exists at a time.
class Stage {
public:
    explicit Stage(const RuntimeOptions& options = {.seed = 1});
    Stage(const Stage&) = delete;
    ~Stage();

    // Plays up to the course's first aiming frame, as a player who has won every level before it, has not opened its
    // gift and owns one of each power-up. A battle course is played alone, in the scene of a quest level.
    void Enter(TrackData course);

    // Throws when the command fails.
    Json Do(const Json& command);
    Drive::Driver& driver() { return *game; }

private:
    void Tap(std::string_view control);

    std::filesystem::path folder;
    std::optional<Drive::Driver> game;
};

bool IsBattleCourse(const TrackData& course);

}  // namespace Courses
