/*
 * Checks the items on a course: coins, keys and doors, teleports, gifts, water and coin spawners.
 * Place hangs each item under one common part. Most tests call the items' methods directly instead
 * of rolling a ball into them, and step time only where an item needs a frame or a delay matters.
 * Outcomes show in colliders, positions, static locks and the log.
 */
#include "course/data/GameLayer.h"
#include "course/items/obstacles/DoorObstacle.h"
#include "course/items/obstacles/Teleport.h"
#include "course/items/obstacles/WaterSurface.h"
#include "course/items/pickups/CoinsSpawner.h"
#include "course/items/pickups/Gift.h"
#include "course/items/pickups/PickUpCoin.h"
#include "course/items/pickups/PickUpKey.h"
#include "course/track/TrackConstructor.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/events/EventsController.h"
#include "support/EngineTest.h"

namespace Golf::World {
namespace {

class ItemsTest : public Testing::EngineTest {
protected:
    template <class T>
    T& Place(std::string link = {}) {
        GameObject& object = part.AddChild("Item");
        // The collider is added first, so it is there when the item joins the object.
        object.AddComponent<SphereCollider>();
        T& item = object.AddComponent<T>();
        item.data.link = std::move(link);
        return item;
    }

    GameObject& part = GameObject::Create("Part");
};

TEST_F(ItemsTest, EachSideCollectsOnlyItsOwnCoinsAndOnlyWithABall) {
    struct Case {
        bool isGhost;
        const char* tag;
        int layer;
        bool isTaken;
    };
    // A coin is taken when the visitor's tag matches the coin's side and its layer is that of a
    // ball, in play or in the hole. The border case has the right tag, which shows that the tag
    // alone is not enough.
    for (const Case& test : {Case{false, "Ball", GameLayer::BALL_ID, true},
                             {false, "Ball", GameLayer::BALL_IN_HOLE_ID, true},
                             {false, "Ball", GameLayer::BORDER_ID, false},
                             {false, "BallMultiPlayer", GameLayer::BALL_ID, false},
                             {true, "Ball", GameLayer::BALL_ID, false},
                             {true, "BallMultiPlayer", GameLayer::BALL_ID, true}}) {
        auto& coin = Place<PickUpCoin>();
        coin.IsGhostCoin = test.isGhost;
        auto& visitor = Spawn<SphereCollider>();
        visitor.gameObject().tag = test.tag;
        visitor.gameObject().layer = test.layer;
        coin.OnTriggerEnter(visitor);
        // A disabled collider is the sign that the coin was taken.
        EXPECT_EQ(!coin.collider()->enabled(), test.isTaken) << test.isGhost << test.tag << test.layer;
    }
}

TEST_F(ItemsTest, AResetPutsACollectedCoinBack) {
    auto& coin = Place<PickUpCoin>();
    StepFrames();
    coin.transform().SetPosition({1, 2, 3});
    coin.PickUp("Ball");
    coin.OnPickUp();
    coin.Reset();
    EXPECT_TRUE(coin.collider()->isActiveAndEnabled());
    // The coin must return to the origin, where it was placed, and not to the spot it was moved to
    // after its first frame.
    EXPECT_EQ(coin.transform().position(), Vec3(0));
}

TEST_F(ItemsTest, ADoorTakesEachOfItsOwnKeysOnce) {
    auto& door = Place<DoorObstacle>("red");
    auto& first = Place<PickUpKey>("red");
    auto& second = Place<PickUpKey>("red");
    auto& stranger = Place<PickUpKey>("blue");
    door.wall = part.AddChild("Wall");
    // Two crystals stand for the two keys that the door needs.
    for (int i = 0; i < 2; ++i)
        door.DoorCrystals.emplace_back(Spawn<Animator>().Unanimated(DoorObstacle::DESTROY_TRIGGER));
    door.OnUpdatePart();
    StepFrames();

    // Up to the check below just one key counts: the blue one has another link, the second pick-up
    // of the first key is a repeat, and the other side's ball does not count. The last key then
    // opens the door.
    stranger.PickUp("Ball");
    first.PickUp("Ball");
    first.PickUp("Ball");
    second.PickUp("BallMultiPlayer");
    EXPECT_FALSE(door.IsOpen());
    second.PickUp("Ball");
    EXPECT_TRUE(door.IsOpen());
}

TEST_F(ItemsTest, TeleportsRefuseAtAnExitWithoutAPartnerAndJustAfterAJump) {
    auto& entrance = Place<Teleport>("a");
    auto& exit = Place<Teleport>("a");
    auto& lonely = Place<Teleport>("b");
    // An exit only receives, so it refuses even though it shares its link with the entrance.
    exit.action = Teleport::ActionType::exit;
    exit.transform().SetPosition({4, 0, 0});
    // Called once all three are in place, so that a partner placed later can be found as well.
    for (Teleport* teleport : {&entrance, &exit, &lonely}) teleport->OnUpdatePart();
    EXPECT_FALSE(exit.CanTeleport());
    EXPECT_FALSE(lonely.CanTeleport());
    // Only the lonely teleport is reported: an exit that refuses is not an error.
    EXPECT_EQ(log.Count("[Obstacle] Teleport nextPoint == null! (Part)"), 1);

    GameObject& ball = GameObject::Create("Ball");
    entrance.MakeTeleportation(ball);
    EXPECT_EQ(ball.transform().position().x, 4);
    // The jump blocks the entrance for a moment, and the lock is gone after 0.15 seconds.
    EXPECT_FALSE(entrance.CanTeleport());
    Step(0.15);
    EXPECT_TRUE(entrance.CanTeleport());
}

TEST_F(ItemsTest, ALevelLeftInMidJumpOrMidGiftLeavesNoLockBehind) {
    auto& teleport = Place<Teleport>();
    // The partner is set by hand, so no link or update is needed.
    teleport.nextPoint = Place<Teleport>();
    teleport.MakeTeleportation(GameObject::Create("Ball"));
    part.AddChild("Gift").AddComponent<Gift>();
    EventsController::Broadcast(EventsType::GiftCollision);
    // Both locks must be held first, or finding them released afterwards would prove nothing. They
    // are static and would outlast the level unless its items clear them as they are destroyed.
    ASSERT_TRUE(Teleport::IsTeleporting() && Gift::IsOpening());

    DestroyImmediate(part);
    EXPECT_FALSE(Teleport::IsTeleporting());
    EXPECT_FALSE(Gift::IsOpening());
}

TEST_F(ItemsTest, ADrowningOpensEveryWaterForAWhile) {
    part.AddComponent<TrackConstructor>();
    auto& pond = Place<WaterSurface>();
    auto& lake = Place<WaterSurface>();
    for (WaterSurface* water : {&pond, &lake}) water->colliderWater = water->collider();
    StepFrames();
    pond.StartDrown();
    // The ball drowns in the pond, yet the lake opens too. Both sides of the limit are tested:
    // still open after 2.4 seconds, closed again by 2.6.
    Step(2.4);
    EXPECT_TRUE(lake.colliderWater->isTrigger());
    EXPECT_FALSE(lake.CanDrown());
    Step(0.2);
    EXPECT_FALSE(lake.colliderWater->isTrigger());
    EXPECT_TRUE(lake.CanDrown());
}

TEST_F(ItemsTest, ASpawnerTakesTheNearestPackOrSaysThatItHasNone) {
    auto& spawner = Place<CoinsSpawner>();
    spawner.transform().SetPosition({1, 0, 2});
    spawner.SpawnCoins(0);
    EXPECT_TRUE(log.Has("No packs"));

    // The packs build nothing, as only the choice between them is tested.
    spawner.coinsPacks = {{"First", [](GameObject&) {}}, {"Last", [](GameObject&) {}}};
    // An index outside the list is drawn to its nearer end: -3 becomes 0, and 9 becomes 1.
    spawner.SpawnCoins(-3);
    spawner.SpawnCoins(9);
    EXPECT_TRUE(log.Has("[SPAWNER] Pack Spawned = First (Index = 0)"));
    EXPECT_TRUE(log.Has("[SPAWNER] Pack Spawned = Last (Index = 1)"));
    // The pack laid last is the newest child of the part and stands where the spawner does.
    EXPECT_EQ(part.children().back()->transform().position(), Vec3(1, 0, 2));
}

}  // namespace
}  // namespace Golf::World
