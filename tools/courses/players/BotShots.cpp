/*
 * Replaces a course's recorded bot moves with shots that a casual player would choose. It goes
 * through spots spread over the ground, passes over those without a way to the hole, and stores
 * each shot with its spot and the name of the part beneath.
 */
#include "courses/players/BotShots.h"

#include "course/data/GameLayer.h"
#include "course/track/TrackPartBase.h"
#include "courses/players/CasualPlayer.h"
#include "engine/physics/Physics.h"

namespace Courses {
namespace {

constexpr float SPOT_SPACING = 0.32f;
// Seconds. A person needs about this long to find the line and pull back; any quicker, and few could beat the bot.
constexpr float SHORTEST_AIM = 1.5f;
constexpr float LONGEST_AIM = 4;

std::string PartUnder(Vec3 point) {
    // Looks no further than 1 down and only at the ground layer. No floor, or a floor that belongs
    // to no part, gives an empty name.
    const auto floor = Physics::Raycast(point, Axis::DOWN, 1, MaskOf(GameLayer::GROUND_ID));
    const auto* part = floor ? floor->collider->gameObject().GetComponentInParent<TrackPartBase>() : nullptr;
    return part ? part->gameObject().name : "";
}

}  // namespace

void RecordBotShots(Simulator& simulator, const Ground& ground, TrackData& course) {
    CasualPlayer player(simulator, ground);
    Route route(simulator, ground);
    // Bot data that is already there is kept, so fields not set below survive.
    Battle::BotLevelData& recorded = course.botData ? *course.botData : course.botData.emplace();
    recorded.MinWaitTime = SHORTEST_AIM;
    recorded.MaxWaitTime = LONGEST_AIM;
    recorded.MovesList.clear();
    for (const Vec3& spot : ground.Spots(SPOT_SPACING)) {
        const Lie lie{spot, simulator.tee().beat};
        if (route.From(lie).length >= Ground::UNREACHABLE) continue;
        const Shot shot = player.Aim(lie);
        // The yaw is stored turned by half a circle and wrapped: 200 becomes 380 and then 20.
        recorded.AddMove({shot.power, Repeat(shot.yaw + 180, 360), spot, PartUnder(spot)});
    }
}

}  // namespace Courses
