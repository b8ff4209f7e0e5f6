/*
 * Stands in for the battle and its overlay: it answers the course from plain fields that a test
 * sets, and notes what the course asks for. The battle is also its own round, so one object holds
 * the clock, the time left and both players. It decides little itself: the test announces
 * readiness, fires the end of the round and moves the shared clock.
 */
#pragma once

#include <vector>

#include "app/templates/play/BallTemplate.h"
#include "course/ball/Ball.h"
#include "course/hud/IBattleHud.h"
#include "course/versus/IBattle.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

namespace Testing {

using namespace Golf;
using namespace Golf::World;

// Calls from the course are noted here and passed on to the ball if there is one. For the opponent
// the handle stays empty, so its placing can be checked without a body in the scene.
struct FakeBattlePlayer final : IBattlePlayer {
    int randomId = 0;
    bool isFinished = false;
    bool hasLeft = false;
    float timePlayed = 0;
    Vec3 ballPosition;
    std::vector<float> revivalDelays;
    Handle<Ball> ball;  // only the local player has one

    std::string Nickname() const override { return "Pickle"; }
    bool IsFinished() const override { return isFinished; }
    float TimePlayed() const override { return timePlayed; }
    int ProposalRandomId() const override { return randomId; }
    void MarkPlaying() override {}
    void MarkLeftGame() override { hasLeft = true; }
    void BallVisible(bool) override {}
    void BallSetPhysic(bool enable) override {
        if (ball) ball->SetPhysic(enable);
    }
    void BallToPosition(Vec3 position) override {
        ballPosition = position;
        if (ball) ball->ToPosition(position);
    }
    // Notes the request and moves nothing, so a test can count the revivals.
    void BallToLastPosition(float delay) override { revivalDelays.push_back(delay); }
    void BallSetName(const std::string&) override {}
};

// A battle that does only what a test makes it do.
struct FakeBattle final : IBattle, IBattleRound {
    FakeBattlePlayer local;
    FakeBattlePlayer opponent;
    // 0 means not ready, so a test has to set a stamp above 0 to start the countdown.
    std::int64_t readyTimestamp = 0;
    std::int64_t lostMilliseconds = 0;  // passed on the shared clock while the game stood still
    float timeLeft = 90;
    bool isTimeDecreased = false;
    bool isTimeUp = false;
    std::vector<Vec3> sentForces;
    // Fired by the test; finishing both players does not set it off.
    Event<std::int64_t> allFinished;

    IBattlePlayer* localPlayer() override { return &local; }
    IBattlePlayer* opponentPlayer() override { return &opponent; }
    IBattleRound* round() override { return this; }
    // In milliseconds: 12.5 seconds of game time with 2000 lost gives 14500.
    std::int64_t NowTimestamp() const override { return std::llround(Time::time() * 1000) + lostMilliseconds; }
    // A constant draw makes the course's choices the same in every run.
    float NextRandom() override { return 0.75f; }
    void Log(const std::string&) const override {}
    void BattleArenaLoaded() override {
        // The local ball exists from this call on; until then positions for it are just noted.
        Build([this] { local.ball = App::AddPlayerBall(GameObject::Create("[Ball]")); });
    }
    bool IsAllPlayersReady() const override { return readyTimestamp > 0; }
    std::int64_t CheckReadyTimestamp() override { return readyTimestamp; }
    bool IsOpponentLeft() const override { return opponent.hasLeft; }
    void SendPositionMessage(Vec3) override {}
    void SendShootMessage(Vec3, Vec3 force) override { sentForces.push_back(force); }
    void OnCoinCollected(int, bool) override {}
    void CompleteLevelForLocal() override { local.isFinished = true; }
    bool IsLocalFinnished() const override { return local.isFinished; }
    bool IsAllPlayerFinished() const override { return local.isFinished && opponent.isFinished; }
    Event<std::int64_t>& OnAllPlayersFinished() override { return allFinished; }
    void CaluclateResult() override {}

    bool IsLastLevel() const override { return false; }
    // Does not run down by itself: the time ends when a test sets the field to 0.
    float TimeLeft() const override { return timeLeft; }
    bool IsTimeDecreased() const override { return isTimeDecreased; }
    // Seconds allowed after the opponent has finished: 30 played by the opponent gives a limit of
    // 40.
    float LevelTimeDecreaseLimit() const override { return 10; }
    // Not worked out from the time left; it turns true when the course calls MarkTimeUp.
    bool IsTimeUp() const override { return isTimeUp; }
    void MarkTimeUp() override { isTimeUp = true; }
    void PauseTimer() override {}
    void FixTimePlayed(float seconds) override { local.timePlayed = seconds; }
    void ClearHitsUsed() override {}
};

// Keeps each message in order and whether the line is up, and leaves out animation, so hiding
// takes effect at once.
struct FakeBattleHud final : Component, IBattleHud {
    struct Line final : IMessageLine {
        std::vector<std::string> shown;
        bool isUp = false;

        void ShowAnimated(const std::string& title, const std::string& subtitle, float) override {
            // Joined without a separator, so expected texts must run title and subtitle together.
            shown.push_back(title + subtitle);
            isUp = true;
        }
        void ShowAddPointsAnimated(int) override {}
        void HideAnimated() override { Hide(); }
        void Hide() override { isUp = false; }
        bool isShowing() const override { return isUp; }
    } line;
    bool isResultOpen = false;

    IMessageLine& messageLine() override { return line; }
    // Throws so that a battle which asks the overlay for a power meter fails loudly.
    IPowerMeter& powerMeter() override { throw std::logic_error("The power shows beside the ball"); }
    void ShowTopPanel(bool) override {}
    void HideTopPanel(bool) override {}
    void OpenResultWindow() override { isResultOpen = true; }
};

}  // namespace Testing
