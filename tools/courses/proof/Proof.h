#pragma once

#include <optional>
#include <string>
#include <vector>

#include "course/data/TrackData.h"

namespace Courses {

// What playing a course has shown. It is kept beside the replays, so that only a changed course is solved again.
struct Proof {
    std::string fingerprint;  // of the course that was played
    int par = 0;              // the hits of its replay
    int coins = 0;
    int score = 0;
    int questHits = 0;         // 0 when no round was found that meets the quest
    int casualHits = 0;        // that half of the casual player's tries need
    int casualWinPercent = 0;  // with the course's starting hits
    std::vector<std::string> faults;

    static std::string FingerprintOf(Golf::World::TrackData course);
    // None when the course has not been solved as it is now.
    static std::optional<Proof> Read(const Golf::World::TrackData& course);
    void Write(int course) const;

    // One line, and one more for each fault.
    std::string Describe(const Golf::World::TrackData& course) const;

    JSON_FIELDS(fingerprint, par, coins, score, questHits, casualHits, casualWinPercent, faults)
};

}  // namespace Courses
