/*
 * Checks what moves things over time: coroutines, timed calls, eases, paths, tweens and animator
 * clips. Each timed case starts something on the shared owner or object, steps simulated time at
 * 60 frames a second and then reads the frame numbers, callbacks or transform that came out. Since
 * time is simulated, the expected frames and values can be worked out by hand.
 */
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::IsNear;

class Motion : public Testing::EngineTest {
protected:
    // Writes down the frame in which each wait ended, so a test can tell both whether a routine
    // went on and when.
    Routine NoteFrames(float seconds, int times) {
        for (int i = 0; i < times; ++i) {
            co_await Seconds(seconds);
            frames.push_back(Time::frameCount());
        }
    }
    Routine Nested() {
        co_await NoteFrames(0.5f, 1);
        // An empty routine ends at once and must cost no frame.
        co_await Routine();
        co_await NoteFrames(0.2f, 2);
    }
    Routine StopsItself() {
        co_await NextFrame();
        owner.StopAllCoroutines();
        // Reached only if stopping all coroutines from inside one let it run on; the note would
        // then show up in frames.
        co_await NoteFrames(0, 1);
    }
    static Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("on purpose");
    }
    Routine CallsFailing() {
        co_await Fails();
        // Must not be reached, as the failure of the awaited routine ends this one too.
        frames.push_back(0);
    }

    // Declared before object, which is initialised from it.
    Component& owner = Spawn<Component>();
    GameObject& object = owner.gameObject();
    std::vector<std::int64_t> frames;
};

TEST_F(Motion, NestedRoutinesRunInTurnAndWaitWholeFrames) {
    const RoutineHandle routine = owner.StartCoroutine(Nested());
    EXPECT_TRUE(routine.IsRunning());
    Step(2);
    // 0.5 s is 30 frames and 0.2 s is 12, which gives 30, 30 + 12 = 42 and 42 + 12 = 54.
    EXPECT_THAT(frames, ElementsAre(30, 42, 54));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Motion, ARoutineEndsWhenStoppedWhenItFailsAndWithItsOwner) {
    owner.StartCoroutine(Nested()).Stop();
    owner.StartCoroutine(CallsFailing());
    Step(1);
    owner.StartCoroutine(StopsItself());
    Step(1);
    owner.StartCoroutine(Nested());
    DestroyImmediate(owner);
    Step(1);
    // Each of the four routines would have noted a frame had it gone on, so an empty list shows
    // that all of them ended. Only the failing one leaves a fault in the log.
    EXPECT_THAT(frames, testing::IsEmpty());
    EXPECT_THAT(log.TakeFaults(), ElementsAre(testing::HasSubstr("on purpose")));
}

TEST_F(Motion, TimedCallsRepeatUntilCancelledByName) {
    const auto note = [&] { frames.push_back(Time::frameCount()); };
    owner.InvokeRepeating("Tick", 0.1f, 0.5f, note);
    owner.Invoke("Once", 1.5f, note);
    Step(1);
    owner.CancelInvoke("Tick");
    EXPECT_TRUE(owner.IsInvoking("Once"));
    Step(2);
    // Tick comes after 0.1 s in frame 6 and again 30 frames later in 36; its next turn in 66 falls
    // after the cancel in 60. Once comes after 1.5 s in frame 90.
    EXPECT_THAT(frames, ElementsAre(6, 36, 90));
}

TEST_F(Motion, EveryEaseRunsSmoothlyFromZeroToOne) {
    // OutBounce ends the loop, so an ease placed after it in the enum would not be tried.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            const float t = static_cast<float>(step) / 1000;
            // Samples 0.001 apart may differ by 0.02 at most, so a jump between two pieces of a
            // curve is caught, also at the very end.
            ASSERT_NEAR(Evaluate(Ease(ease), t), Evaluate(Ease(ease), t + 0.001f), 0.02) << ease << " at " << t;
        }
    }
}

TEST_F(Motion, APathPassesThroughItsPoints) {
    const Vec3 path[] = {{0, 0, 0}, {1, 2, 0}, {4, 0, 1}};
    for (int i = 0; i < 3; ++i) EXPECT_THAT(PointOnPath(path, static_cast<float>(i) / 2), IsNear(path[i]));
    // Just before the middle point the path must already be close to it, so the pieces join
    // without a jump.
    EXPECT_THAT(PointOnPath(path, 0.499f), IsNear(path[1], 0.01f));
}

TEST_F(Motion, AFromTweenJumpsAtOnceAndEndsExactlyWhereTheObjectWas) {
    int completions = 0;
    object.transform().SetLocalPosition({0, 0.1f, 0});
    Tween::MoveFrom(object, {0, 4.1f, 0}, 1).Eased(Ease::InQuad).Delayed(0.5f).OnComplete([&] { ++completions; });
    // The jump does not wait for the delay of 0.5 s.
    EXPECT_EQ(object.transform().position().y, 4.1f);
    Step(1);
    // After 1 s the tween has run for half its time; InQuad makes that 0.25 of the way from 4.1 to
    // 0.1, so 4.1 - 0.25 * 4 = 3.1.
    EXPECT_NEAR(object.transform().position().y, 3.1f, 1e-4);
    Step(0.5);
    // Compared exactly: the end must be the old position itself and not a rounded sum.
    EXPECT_EQ(object.transform().position().y, 0.1f);
    Step(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, ATweenStoppedByNameStaysPutAndNeverCompletes) {
    Tween::ScaleTo(object, Vec3(3), 1).Named("grow").OnComplete([] { FAIL(); });
    Tween::MoveTo(object, Axis::UP, 1).Named("rise");
    Step(0.5);
    Tween::StopByName("grow");
    Step(1);
    // Halfway from 1 to 3 is 2, where the stopped tween leaves the scale, while the other tween
    // runs to its end.
    EXPECT_THAT(object.transform().localScale(), IsNear(Vec3(2)));
    EXPECT_EQ(object.transform().position(), Axis::UP);
}

TEST_F(Motion, AnAnimatorFollowsItsBoolAndAnInterruptedClipCallsNothing) {
    int hidden = 0;
    Animator& animator = object.AddComponent<Animator>();
    animator.OnBool("IsVisible", Clip().Scale(object, {{0, 0}, {1, 1}}),
                    Clip().Scale(object, {{0, 1}, {0.5f, 0}}).Call(0.5f, [&] {
                        ++hidden;
                        object.SetActive(false);
                    }));
    animator.SetBool("IsVisible", true);
    Step(0.25);
    EXPECT_NEAR(object.transform().localScale().x, 0.25, 1e-4);

    animator.SetBool("IsVisible", false);
    Step(0.4);
    // Comes 0.4 s into the hiding clip, before its call at 0.5 s, so that call must be lost and
    // not made later.
    animator.SetBool("IsVisible", true);
    Step(2);
    EXPECT_EQ(hidden, 0);

    animator.SetBool("IsVisible", false);
    Step(2);
    EXPECT_EQ(hidden, 1);

    // The bool is set while the object is still inactive, and the showing clip must play all the
    // same once it is active again.
    animator.SetBool("IsVisible", true);
    object.SetActive(true);
    Step(1);
    EXPECT_EQ(object.transform().localScale().x, 1);
}

TEST_F(Motion, ATriggeredClipHandsOverToALoopThatCallsOnceARound) {
    int rounds = 0;
    object.AddComponent<Animator>()
        .OnTrigger("Show", Clip().Call(0.5f, [] {}).Then(Clip().Call(0, [&] { ++rounds; }).Call(1, [] {}).Looping()))
        .SetTrigger("Show");
    Step(3);
    // The first clip lasts 0.5 s, and the empty call at 1 s makes each round a second long, so
    // rounds start at 0.5, 1.5 and 2.5 s.
    EXPECT_EQ(rounds, 3);
}

TEST_F(Motion, HoldsOfTheLookAddUpAndStillOnlyTheAnimatorsThatKeepIt) {
    GameObject& still = GameObject::Create("Still");
    for (GameObject* grown : {&object, &still}) {
        Animator& animator = grown->AddComponent<Animator>();
        // Ties this animator to the look time, so it stands still during a hold while the other
        // plays on.
        if (grown == &still) animator.KeepLookTime();
        animator.Default(Clip().Scale(*grown, {{0, 0}, {1, 1}}));
    }
    Step(0.25);
    const double lookStart = Time::lookTime();

    Time::HoldLook();
    Time::HoldLook();
    Step(0.25);
    EXPECT_EQ(Time::lookDeltaTime(), 0);
    Time::ReleaseLook();
    Step(0.25);
    EXPECT_EQ(Time::lookTime(), lookStart) << "one hold is left";
    // Still stops at the 0.25 it had before the holds, while object goes on to 0.75 in three steps
    // of 0.25 s.
    EXPECT_NEAR(still.transform().localScale().x, 0.25, 1e-4);
    EXPECT_NEAR(object.transform().localScale().x, 0.75, 1e-4);

    Time::ReleaseLook();
    Time::ReleaseLook();  // one too many owes nothing to the next hold
    Step(0.25);
    EXPECT_NEAR(Time::lookTime() - lookStart, 0.25, 1e-6);
    EXPECT_NEAR(still.transform().localScale().x, 0.5, 1e-4);
    // Had the extra release been counted below zero, this hold would only bring the count back to
    // zero and nothing would be held.
    Time::HoldLook();
    EXPECT_TRUE(Time::isLookHeld());
}

}  // namespace
