/*
 * Checks which notices a listener gets when the ball touches its collider, and in what order. The
 * listener adds one sign to a string for each notice, so a whole contact can be compared as a
 * short text such as "(..)" for enter, two stays and exit. The floor is laid before each test, and
 * coins are triggers that the ball passes through.
 */
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTest.h"

namespace Testing {
namespace {

// Notes a trigger's enter, stay and exit as "(", "." and ")", and a collision's as "[", "-" and "]".
struct Listener : Component {
    std::string heard;
    std::function<void()> onEnter = [] {};

    void OnTriggerEnter(Collider&) override {
        heard += '(';
        // Called after the sign is written, so heard is complete even if the callback destroys
        // other objects.
        onEnter();
    }
    void OnTriggerStay(Collider&) override { heard += '.'; }
    void OnTriggerExit(Collider&) override { heard += ')'; }
    void OnCollisionEnter(const Collision&) override { heard += '['; }
    void OnCollisionStay(const Collision&) override { heard += '-'; }
    void OnCollisionExit(const Collision&) override { heard += ']'; }
};

class ContactNoticesTest : public PhysicsTest {
protected:
    ContactNoticesTest() { AddFloor(); }

    Listener& AddCoin(Vec3 position) {
        auto& coin = Spawn<SphereCollider>(0.08f);
        coin.SetIsTrigger(true);
        coin.transform().SetPosition(position);
        return coin.gameObject().AddComponent<Listener>();
    }
};

TEST_F(ContactNoticesTest, NoCoinIsMissedAtFullSpeed) {
    Listener& coin = AddCoin({0, RADIUS, 0});
    RandomStream random(2);
    for (int pass = 0; pass < 10'000; ++pass) {
        coin.heard.clear();
        // Coin and ball reach 0.08 + 0.06 = 0.14, so a path up to 0.138 from the middle just
        // grazes the coin. At 0.4 a step the ball can jump right across it, and the contact must
        // still be noticed.
        Shoot({random.Range(-0.138f, 0.138f), random.Range(-0.6f, -0.2f)}, 0, 20);
        Simulate(0.1f);
        ASSERT_TRUE(coin.heard == "(.)" || coin.heard == "(..)") << pass << ": " << coin.heard;
    }
    coin.heard.clear();
    // At 0.142 the ball passes just outside the reach of 0.14 and nothing may be heard.
    Shoot({0.142f, -0.5f}, 0, 20);
    Simulate(0.1f);
    EXPECT_EQ(coin.heard, "");
}

TEST_F(ContactNoticesTest, ABounceIsOneCollision) {
    const Listener& wall = AddWall(0.5f, 0, 4).gameObject().AddComponent<Listener>();
    Shoot({}, 90, 6);
    Simulate(1);
    // One or two stays are fine, but a second "[" would mean that one bounce was reported twice.
    EXPECT_TRUE(wall.heard == "[-]" || wall.heard == "[--]") << wall.heard;
}

TEST_F(ContactNoticesTest, ASleepingBallStaysInItsTriggerUntilItIsPutElsewhere) {
    const Listener& coin = AddCoin({0, RADIUS, 0});
    Shoot({}, 0, 0);
    Simulate(0.08f);
    ASSERT_TRUE(ball.IsSleeping());
    Shoot({3, 0}, 0, 0);
    Simulate(0.08f);
    // 0.08 s is four steps, and the first of them gives both an enter and a stay. That makes four
    // stays, although the ball falls asleep, and the exit comes only after it is moved.
    EXPECT_EQ(coin.heard, "(....)");
}

TEST_F(ContactNoticesTest, AListenerMayRemoveTheOtherTriggerOrTheBall) {
    Listener& first = AddCoin({0, RADIUS, 0});
    Listener& second = AddCoin({0, RADIUS, 0});
    Listener& third = AddCoin({0, RADIUS, 0});
    const Listener& fourth = AddCoin({0, RADIUS, 0});
    // From here on second and later the ball are gone, so the checks below read only the other
    // coins.
    first.onEnter = [&] { DestroyImmediate(second.gameObject()); };
    third.onEnter = [&] { DestroyImmediate(ball.gameObject()); };
    Shoot({}, 0, 0);
    Step(0.1);
    // The first coin gets its stay but no exit for a ball that no longer exists, the third hears
    // no more after its own callback, and the fourth is not told at all.
    EXPECT_EQ(first.heard, "(.");
    EXPECT_EQ(third.heard, "(");
    EXPECT_EQ(fourth.heard, "");
}

}  // namespace
}  // namespace Testing
