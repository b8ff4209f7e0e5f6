/*
 * Puts one of the listed packs at the spawner's place and hands its coins to the track part, if
 * there is one.
 */
#include "course/items/pickups/CoinsSpawner.h"

#include "course/items/pickups/PickUpCoin.h"
#include "course/track/TrackPartBase.h"
#include "engine/core/Log.h"

namespace Golf::World {

void CoinsSpawner::SpawnCoins(int index) {
    if (coinsPacks.empty()) return Log::Error("[SPAWNER] No packs to spawn! ({})", ParentName());

    // With three packs, 5 becomes 2 and -1 becomes 0. An empty list has to be turned away first,
    // since its upper bound would be -1.
    index = std::clamp(index, 0, static_cast<int>(coinsPacks.size()) - 1);
    GameObject& pack = Instantiate(coinsPacks[index], parentPart ? &parentPart->gameObject() : gameObject().parent());
    const Vec3 here = transform().localPosition();
    // Only x and z come from the spawner; the pack keeps its own height.
    pack.transform().SetLocalPosition({here.x, pack.transform().localPosition().y, here.z});
    if (parentPart) {
        for (PickUpCoin* coin : pack.GetComponentsInChildren<PickUpCoin>()) parentPart->AddPickUp(coin, true);
    }
    Log::Info("[SPAWNER] Pack Spawned = {} (Index = {})", pack.name, index);
}

}  // namespace Golf::World
