#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "course/data/TrackTemplate.h"

namespace Golf::World {

using TrackTemplatePtr = std::shared_ptr<const TrackTemplate>;
using TrackList = std::vector<TrackTemplatePtr>;

struct TrackPack {
    std::string id;  // the name of the game mode that plays it
    TrackList prefabs;
};

// The catalogue of courses. A look-up that fails says so in the log.
class TracksContainer {
public:
    static constexpr std::string_view QUEST_PACK = "Quest";
    static constexpr std::string_view BATTLE_PACK = "Battle";

    // The run's catalogue: every assets/courses/<pack>/<number>.json, by number.
    static TracksContainer& instance();

    std::vector<TrackPack> packs;
    TrackList tracksTutorial;  // for lessons outside the packs; the game has none

    // Null when the pack lacks it.
    TrackTemplatePtr GetTrackByID(std::string_view packId, int trackId) const;
    // From any pack; the default track when there is no such number.
    TrackTemplatePtr GetTrackByID(int id) const;
    TrackList GetTracksListByID(const std::vector<int>& ids) const;
    // All different; none when the pack has too few.
    TrackList GetRandomTracks(int tracksCount, std::string_view packId) const;
    // The pack's first numbers; a short pack repeats its last.
    std::vector<int> GetDefaultTracksID(std::string_view packId, int trackNum) const;
    const TrackList* GetTracksFromPack(std::string_view packId) const;
    // The index is clamped.
    const TrackList* GetTracksFromPack(int index) const;
    TrackTemplatePtr GetDefaultTrack() const;

    // Adds a course, or replaces the pack's course of that number: for trying out one that is not shipped.
    void Put(std::string_view packId, TrackData course);
};

}  // namespace Golf::World
