/*
 * Gives track tests a course that starts empty and can be built from plan text or part by part.
 * The constructor registers the templates and items first and creates the editor last; from then
 * on the editor changes the track, and the helpers read the parts back from it.
 */
#pragma once

#include <gmock/gmock.h>

#include "course/authoring/plan/CoursePlan.h"
#include "course/data/TrackTemplate.h"
#include "course/hole/FinishHole.h"
#include "course/items/pickups/CoinsSpawner.h"
#include "course/items/pickups/PickUpCoin.h"
#include "course/track/TrackBoundsList.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackEditor.h"
#include "course/track/TrackGround.h"
#include "course/track/TrackPartStart.h"
#include "course/track/TrackTemplates.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Golf;
using namespace Golf::World;

inline testing::AssertionResult IsAt(Vec3 actual, Vec3 expected) {
    // A distance that is not a number fails this comparison and so counts as a failure.
    if (glm::distance(actual, expected) < 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{} is not {}", actual, expected);
}

// The real parts and scenery, bare stand-ins for the items, and an empty course.
class TrackTest : public EngineTest {
protected:
    TrackTest() {
        RegisterTrackTemplates();
        RegisterItem<PickUpCoin>(PATH_PICKUPS, "Coin");
        RegisterItem<CoinsSpawner>(PATH_PICKUPS, "CoinsSpawner");
        RegisterItem<FinishHole>(PATH_OBSTACLES, "FinishHole");
        // Water and Sphere share one class; only the type handed on to AddComponent tells them
        // apart.
        RegisterItem<ObstacleBase>(PATH_OBSTACLES, "Water", ObstacleType::Water);
        RegisterItem<ObstacleBase>(PATH_OBSTACLES, "Sphere", ObstacleType::Sphere);
        editor.emplace(track);
    }

    void Load(std::string_view plan) { editor->LoadTrackFromData(CoursePlan::Compile(plan)); }
    TrackPartBase& Add(std::string_view id) { return *editor->InstantiateTrackPart(id, true); }
    // Parts are numbered from 1, so Part(1) is parts[0]; at() throws for a number out of range.
    TrackPartBase& Part(int number) { return *track.parts.at(number - 1); }

    std::vector<std::string> PartNames() const {
        std::vector<std::string> names;
        for (TrackPartBase* part : track.parts) names.push_back(part->gameObject().name);
        return names;
    }

    TrackConstructor& track = Spawn<TrackConstructor>();
    // Optional so that it can be built in the constructor body, after the registrations; track is
    // already spawned by then.
    std::optional<TrackEditor> editor;

private:
    template <class Item, class... Args>
    static void RegisterItem(std::string_view folder, std::string id, Args... args) {
        // The arguments are captured by copy, so the factory does not lean on this call's
        // parameters when it runs later.
        Resources::Register(fmt::format("{}[Item] {}", folder, id), [=](GameObject& object) {
            object.AddComponent<SphereCollider>(0.01f).SetIsTrigger(true);
            object.AddComponent<Item>(args...);
        });
    }
};

}  // namespace Testing
