#pragma once

#include <filesystem>
#include <optional>

#include "courses/proof/Stage.h"

namespace Courses {

// The driver's commands from a course's first aiming frame to the ball in the hole.
struct Replay {
    // What the game made of it.
    struct Result {
        int hitsUsed = 0;
        int hitsLeft = 0;
        int coins = 0;
        int score = 0;
        int stars = 0;
        bool isQuestMet = false;
    };

    // tests/replays/ of the checkout.
    static std::filesystem::path Folder();
    static std::filesystem::path PathOf(int course);
    // Of the second replay, which exists where the quest needs other shots.
    static std::filesystem::path QuestPathOf(int course);

    static std::optional<Replay> Read(const std::filesystem::path& path);
    void Write(const std::filesystem::path& path) const;

    // Enters the course and plays until the win is stored. Throws when the ball does not end in the hole.
    Result Play(Stage& stage, const TrackData& course) const;

    std::vector<Json> commands;
};

}  // namespace Courses
