/*
 * Keeps packs of course templates and answers lookups by pack, number or position. The shipped
 * packs are filled from asset names alone, since a template reads its course only when that is
 * needed. `Put` adds a course or replaces the one with its number. Lists returned by pointer
 * belong to the container and can be invalidated by `Put`, while templates are shared and outlive
 * their replacement.
 */
#include "course/data/TracksContainer.h"

#include <algorithm>
#include <charconv>

#include "course/data/CourseFile.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/storage/Assets.h"

namespace Golf::World {
namespace {

TrackPack ShippedPack(std::string_view packId) {
    TrackPack pack{std::string(packId)};
    for (const std::string& assetName : Assets::List(CourseFile::PackFolder(packId))) {
        const std::string fileName = std::filesystem::path(assetName).filename();
        int num = 0;
        std::from_chars(fileName.data(), fileName.data() + fileName.size(), num);
        // Building the name again from the parsed number lets only exact names through. "7.json"
        // gives 7 and matches; "07.json" also gives 7, which leads to "7.json", so it is skipped.
        // A name without leading digits leaves `num` at 0.
        if (assetName == CourseFile::AssetName(packId, num)) {
            pack.prefabs.push_back(std::make_shared<TrackTemplate>(num, assetName));
        }
    }
    // Makes the first course the one with the lowest number, whatever order the assets were listed
    // in.
    std::ranges::sort(pack.prefabs, {}, &TrackTemplate::num);
    return pack;
}

struct ShippedCatalogue {
    TracksContainer container{{ShippedPack(TracksContainer::QUEST_PACK), ShippedPack(TracksContainer::BATTLE_PACK)}};
};

TrackTemplatePtr Find(const TrackList& tracks, int num) {
    const auto found = std::ranges::find(tracks, num, &TrackTemplate::num);
    return found == tracks.end() ? nullptr : *found;
}

}  // namespace

TracksContainer& TracksContainer::instance() {
    return PerRun<ShippedCatalogue>().container;
}

// An unknown pack or number is logged and gives null; there is no fallback here, unlike in the
// search by number alone.
TrackTemplatePtr TracksContainer::GetTrackByID(std::string_view packId, int trackId) const {
    const TrackList* tracks = GetTracksFromPack(packId);
    if (!tracks) {
        Log::Error("[TRACK GENERATOR] Can't find track pack with ID = {}", packId);
        return nullptr;
    }
    TrackTemplatePtr track = Find(*tracks, trackId);
    if (!track) Log::Error("[TRACK GENERATOR] Can't find track prefab with ID = {} inside pack = {}", trackId, packId);
    return track;
}

TrackTemplatePtr TracksContainer::GetTrackByID(int id) const {
    // The first match in pack order wins, which relies on numbers being unique across packs. A
    // miss is logged and falls back to the default course, so null comes back only when no pack
    // has a course.
    for (const TrackPack& pack : packs) {
        if (TrackTemplatePtr track = Find(pack.prefabs, id)) return track;
    }
    Log::Error("[TRACK GENERATOR] Can't find track prefab with ID = {}", id);
    return GetDefaultTrack();
}

TrackList TracksContainer::GetTracksListByID(const std::vector<int>& ids) const {
    TrackList tracks;
    for (int id : ids) {
        // An unknown id adds the default course instead of being dropped, so the same course can
        // appear more than once.
        if (TrackTemplatePtr track = GetTrackByID(id)) tracks.push_back(std::move(track));
    }
    return tracks;
}

TrackList TracksContainer::GetRandomTracks(int tracksCount, std::string_view packId) const {
    const TrackList* tracks = GetTracksFromPack(packId);
    // A pack with too few courses counts as a failure: 5 asked of a pack of 3 gives an empty list,
    // not 3 courses.
    if (!tracks || std::ssize(*tracks) < tracksCount) {
        Log::Error("[TRACK GENERATOR] Can't find track pack = {}", packId);
        return {};
    }
    // Shuffles a copy, so the pack keeps its order. Cutting the shuffled copy never draws one
    // entry twice. A negative count passes the check above, hence the clamp to 0.
    TrackList drawn = *tracks;
    Random::Game().Shuffle(drawn);
    drawn.resize(std::max(tracksCount, 0));
    return drawn;
}

std::vector<int> TracksContainer::GetDefaultTracksID(std::string_view packId, int trackNum) const {
    const TrackList* tracks = GetTracksFromPack(packId);
    if (!tracks || tracks->empty()) return {};
    std::vector<int> ids;
    // Past the end the last course repeats: 5 from a pack numbered 1, 2, 3 gives 1, 2, 3, 3, 3.
    for (int i = 0; i < trackNum; ++i) ids.push_back((*tracks)[std::min<size_t>(i, tracks->size() - 1)]->num());
    return ids;
}

const TrackList* TracksContainer::GetTracksFromPack(std::string_view packId) const {
    const auto found = std::ranges::find(packs, packId, &TrackPack::id);
    return found == packs.end() ? nullptr : &found->prefabs;
}

const TrackList* TracksContainer::GetTracksFromPack(int index) const {
    // An index outside the range is clamped: with 2 packs, -1 gives the first and 7 the second.
    return packs.empty() ? nullptr : &packs[std::clamp(index, 0, static_cast<int>(packs.size()) - 1)].prefabs;
}

TrackTemplatePtr TracksContainer::GetDefaultTrack() const {
    for (const TrackPack& pack : packs) {
        if (!pack.prefabs.empty()) return pack.prefabs.front();
    }
    return nullptr;
}

void TracksContainer::Put(std::string_view packId, TrackData course) {
    auto pack = std::ranges::find(packs, packId, &TrackPack::id);
    // Inserting can move the packs in memory, so `pack` must take the iterator that `insert`
    // returns.
    if (pack == packs.end()) pack = packs.insert(pack, {std::string(packId)});

    auto track = std::make_shared<const TrackTemplate>(std::move(course));
    // A replacement takes over the old course's place; a new number goes to the end, without
    // sorting the pack again.
    const auto old = std::ranges::find(pack->prefabs, track->num(), &TrackTemplate::num);
    (old == pack->prefabs.end() ? pack->prefabs.emplace_back() : *old) = std::move(track);
}

}  // namespace Golf::World
