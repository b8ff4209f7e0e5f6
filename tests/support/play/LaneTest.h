#pragma once

#include <gmock/gmock.h>

#include "course/ball/Ball.h"
#include "course/data/TracksContainer.h"
#include "course/level/LevelController.h"
#include "support/Near.h"
#include "support/play/Lane.h"
#include "support/play/PlayTest.h"

namespace Testing {

// A player past the first level, who plays `lane` as the second.
class LaneTest : public PlayTest {
protected:
    static constexpr int NUMBER = 2;

    LaneTest() {
        Boot();
        Golf::World::TracksContainer::instance().Put("Quest", Lane(1).data);
        Tap("PanelLoading.OnClickGuest");
        UntilScene(2);
        SetRecord(R"({"Tutorial":{"StartStage":99},"Levels":[{"ID":0},{"ID":1,"Score":500}]})");
    }

    // To the lane's first aiming frame.
    void Play() {
        Golf::World::TracksContainer::instance().Put("Quest", lane.data);
        Do(Json::Object{{"do", "level"}, {"number", lane.data.num}});
        Tap("WindowPlayLevel.OnPressPlay");
        UntilState("Aiming");
    }

    void Play(std::string_view testCourse) {
        lane.Load(testCourse);
        Play();
    }

    void Shoot(float yaw, float power) { Do(Json::Object{{"do", "shoot"}, {"yaw", yaw}, {"power", power}}); }

    // And waits for whatever comes of it.
    void ShootAndWait(float yaw, float power) {
        Shoot(yaw, power);
        ASSERT_TRUE(StepUntil([] { return level().state() != Golf::World::LevelState::Shooting; }));
    }

    // From wherever on the lane the ball lies; returns when the win is stored.
    void SinkIt() {
        UntilState("Aiming");
        const Engine::Vec3 way = Engine::Vec3(0, 0, Lane::HOLE_Z) - ball().position();
        Shoot(Engine::YawOf(way), Lane::HOLING_POWER * (0.2f + 0.8f * glm::length(way) / -Lane::HOLE_Z));
        UntilWindow("WindowWinGame");
        Step(1);
    }

    static Golf::World::LevelController& level() { return Golf::World::LevelController::instance(); }
    static Golf::World::Ball& ball() { return level().ball(); }

    Lane lane{NUMBER};
};

}  // namespace Testing
