/*
 * Handles the built course as a whole: paints it, plays the build-up and finds its water, coins
 * and spawners. It relies on the lists of parts and decorations that TrackEditor fills. Searches
 * of the tree are kept, so after coins or spawners change, UpdateCoinsCount must run before their
 * lists are right again.
 */
#include "course/track/TrackConstructor.h"

#include "course/data/TrackSkinData.h"
#include "course/hole/FinishHole.h"
#include "course/items/obstacles/WaterSurface.h"
#include "course/items/pickups/CoinsSpawner.h"
#include "course/items/pickups/PickUpCoin.h"
#include "course/track/Decoration.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World {
namespace {

// Seconds before the first of each begins to rise, and from one to the next.
constexpr float FIRST_PART_DELAY = 0.4f;
constexpr float FIRST_DECORATION_DELAY = 0.5f;
constexpr float DELAY_STEP = 0.1f;

template <class T>
void RaiseInTurn(const std::vector<Handle<T>>& objects, float delay) {
    // A null entry still uses up its step. From a delay of 0.4, the third object starts at 0.6
    // whether or not the second exists.
    for (T* object : objects) {
        if (object) object->BuildAnimation(delay);
        delay += DELAY_STEP;
    }
}

// Args is deduced from the method and from the arguments, so their types must agree exactly, const
// included.
template <class T, class... Args>
void CallEach(const std::vector<Handle<T>>& objects, void (T::*method)(Args&...), Args&... args) {
    for (T* object : objects) {
        if (object) (object->*method)(args...);
    }
}

}  // namespace

void TrackConstructor::SetSkin(const TrackSkinData* skin, bool isFull) {
    if (!skin) return;
    Environment::current() = skin->materialSky;
    // This follows the sky because both write to the same Environment. The height is in world
    // space: a root at 2 with a lowest floor of -3 gives -1. RebuildShapes must have set
    // lowestFloor before.
    Environment::current().deckHeight = transform().position().y + lowestFloor;
    if (!isFull) return;

    CallEach(parts, &TrackPartBase::SetSkin, *skin);
    CallEach(decorations, &Decoration::SetSkin, *skin);
    if (finishHole) finishHole->SetSkin(*skin);
}

void TrackConstructor::SetSkin(TrackSkinType skin, bool isFull) {
    // If Find gives null, the other overload returns without a change.
    SetSkin(TrackSkinData::Find(skin), isFull);
}

void TrackConstructor::BuildLevelAnimation() {
    RaiseInTurn(parts, FIRST_PART_DELAY);
    RaiseInTurn(decorations, FIRST_DECORATION_DELAY);
}

void TrackConstructor::StopBuildLevelAnimation() {
    CallEach(parts, &TrackPartBase::StopBuildAnimation);
    CallEach(decorations, &Decoration::StopBuildAnimation);
}

template <class T>
const std::vector<Handle<T>>& TrackConstructor::Collect(Found<T>& list) {
    // The optional tells "not searched yet" from "searched and found none", so an empty result is
    // not searched for again.
    if (!list) {
        const std::vector<T*> found = gameObject().GetComponentsInChildren<T>(true);
        list.emplace(found.begin(), found.end());
    }
    return *list;
}

const std::vector<Handle<WaterSurface>>& TrackConstructor::waterList() {
    return Collect(waters);
}

const std::vector<Handle<PickUpCoin>>& TrackConstructor::coinsList() {
    return Collect(coins);
}

const std::vector<Handle<CoinsSpawner>>& TrackConstructor::coinsSpawnersList() {
    return Collect(spawners);
}

int TrackConstructor::UpdateCoinsCount() {
    // Without the resets the two getters would answer with the kept lists. References obtained
    // from them earlier are no longer valid after this.
    coins.reset();
    spawners.reset();
    // A spawner counts as one, however many coins it makes.
    return static_cast<int>(coinsList().size() + coinsSpawnersList().size());
}

GameObject& TrackConstructor::parentParts() {
    return Holder("[TrackParts]");
}

GameObject& TrackConstructor::parentDecorations() {
    return Holder("[Decorations]");
}

GameObject& TrackConstructor::Holder(const char* name) {
    // The name is the only link to the holder: if the child is renamed, the next call adds a new
    // one.
    for (GameObject* child : gameObject().children()) {
        if (child->name == name) return *child;
    }
    return gameObject().AddChild(name);
}

}  // namespace Golf::World
