/*
 * Builds a straight course of three parts, start, middle and finish, as plain course data that a
 * test can then change. Pick-ups, obstacles and the open side all go on the middle part. Load
 * swaps the whole course for one from a fixture.
 */
#include "support/play/Lane.h"

#include "course/data/CourseFile.h"
#include "course/track/TrackPartBase.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Golf;
using namespace Golf::World;

namespace {

constexpr float PART_LENGTH = 2;
constexpr int MIDDLE = 1;

TransformStruct PlacedAt(Vec3 position) {
    return {position, Vec3(0), Vec3(1), true};
}

// `place` is measured from the middle part's origin, one part length along: {0.1, 0.5} becomes x
// 0.1 and z 2.5.
ItemOnTrackData OnMiddlePart(std::string id, Vec2 place) {
    return {std::move(id), PlacedAt({place.x, TrackPartBase::FLOOR_HEIGHT, place.y + PART_LENGTH})};
}

}  // namespace

Lane::Lane(int number) {
    data.num = number;
    data.skin = TrackSkinType::Grass;
    for (const char* id : {"Start", "Line", "Finish"}) {
        // The count of parts so far sets the distance, so the three lie at 0, 2 and 4.
        data.parts.push_back({.id = id,
                              .width = WIDTH,
                              .length = PART_LENGTH,
                              .height = 0.1f,
                              .boundHeight = 0.2f,
                              .transform = PlacedAt(Axis::BACK * (PART_LENGTH * data.parts.size()))});
    }
    data.parts.back().obstacles.push_back({"FinishHole", PlacedAt(Axis::UP * TrackPartBase::FLOOR_HEIGHT)});
}

void Lane::Load(std::string_view name) {
    // Replaces everything, the number included; a missing file throws.
    data = CourseFile::Read(Json::Parse(Files::Read(FixturePath(fmt::format("courses/{}.json", name))).value()));
}

ItemOnTrackData& Lane::obstacle() {
    // Throws when the middle part has no obstacle yet.
    return data.parts[MIDDLE].obstacles.at(0);
}

ItemOnTrackData& Lane::AddPickUp(std::string id, Vec2 place) {
    // The course's coin count has to follow its coins; other pick-ups leave it alone. This reads
    // `id` before it is moved away.
    data.coinsCount += id == "Coin";
    return data.parts[MIDDLE].pickUps.emplace_back(OnMiddlePart(std::move(id), place));
}

ItemOnTrackData& Lane::AddObstacle(std::string id, Vec2 place) {
    return data.parts[MIDDLE].obstacles.emplace_back(OnMiddlePart(std::move(id), place));
}

void Lane::OpenSide() {
    data.parts[MIDDLE].sides.push_back({TrackBoundType::left, SideKind::Open});
}

}  // namespace Testing
