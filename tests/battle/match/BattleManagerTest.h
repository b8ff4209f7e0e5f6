/*
 * Sets up a battle manager, a rival called Bob and a small catalogue of courses for the tests of a
 * match. The manager's events are written as text into one list, which News empties. The helpers
 * build on each other: Meet pairs the players, MeetAndAgree adds the courses, and Play also starts
 * the first one.
 */
#pragma once

#include <gmock/gmock.h>

#include "battle/ball/BattleBall.h"
#include "battle/match/BattleManager.h"
#include "engine/physics/simulation/BallMotion.h"
#include "foundation/events/EventsController.h"
#include "foundation/progress/ProgressManager.h"
#include "support/FakeGameFlow.h"
#include "support/OnlineTest.h"
#include "support/Rival.h"

namespace Golf::Battle {

// The manager on a real server, against a scripted rival. The test stands in for the screens and for the course.
class BattleManagerTest : public Testing::OnlineTest {
protected:
    using Channel = MessageChannel;
    using enum PlayerState;

    static constexpr double A_MOMENT = 0.15;
    // Pairing gets a second more than the delivery of a message.
    static constexpr double A_MATCHMAKER_ROUND = 1 + A_MOMENT;

    BattleManagerTest() {
        auto& catalogue = World::TracksContainer::instance();
        // The catalogue is a singleton, so whatever it held before is cleared first.
        catalogue.packs.clear();
        catalogue.Put("Quest", {.num = 1});
        // Six courses of the same build, so that tests can tell them apart by number alone.
        for (int num = 201; num <= 206; ++num)
            catalogue.Put("Battle", {.num = num, .parts = {CoinsPart(), FinishPart()}});

        ProgressManager::playerData().UserId = "player-ann";
        battle.ServerUrl = server().url();
        battle.botAccounts = {"bot-account"};
        battle.avatars = {"avatars/fox", "avatars/owl"};
        battle.originLocalBall = battle.originOpponentBall =
            battle.originOpponentBot = {"Ball", [](GameObject& root) { root.AddComponent<BattleBall>(); }};

        battle.OnConnectedFail.Add([this](const std::string&) { events.push_back("connection failed"); });
        // A match that is still active is rejoined at once, without a step in the test.
        battle.OnBattleStillActive.Add([this](BattleSession& held) { battle.ReconnectToMatch(held.MatchID); });
        battle.OnBattleRecconected.Add([this](BattleSession&) { events.push_back("rejoined"); });
        battle.OnBattleConnectFail.Add([this](const std::string& error) { events.push_back("ended: " + error); });
        battle.OnOpponentFinished.Add([this](std::int64_t) { events.push_back("opponent finished"); });
        battle.OnOpponentLeave.Add([this](std::int64_t) { events.push_back("opponent left"); });
        battle.OnAllPlayersFinished.Add([this](std::int64_t) { events.push_back("result"); });
        battle.OnShowEmoji.Add([this](BattlePlayer&, Emoji emoji) { events.push_back(EnumName(emoji)); });
        // Connected last, when the settings and the listeners are in place, so that an early
        // failure is recorded too.
        battle.Connect();
        Step(A_MOMENT);
    }

    // The single coin and the larger pack: 1 + 5 = 6.
    static constexpr int MOST_COINS = 6;

    // A coin, and packs of two and of five.
    static World::TrackPartData CoinsPart() {
        World::ItemOnTrackData spawner{.id = "CoinsSpawner", .packs = {{std::vector(2, Vec3(0))}}};
        spawner.packs.push_back({std::vector(5, Vec3(0))});
        return {.pickUps = {{.id = "Coin"}, spawner}};
    }

    // Seconds that no ball can beat from the tee to the cup.
    static constexpr float FASTEST_FINISH = 30 / Engine::BallMotion::MAX_SPEED;

    // Its cup 30 units from the start part, which has no size.
    static World::TrackPartData FinishPart() {
        // FASTEST_FINISH divides these same 30 units by the top speed, so the two must change
        // together.
        const TransformStruct there{.localPosition = Vec3(0, 0, -30), .localScale = Vec3(1), .active = true};
        return {.id = "Finish", .transform = there, .obstacles = {{.id = "FinishHole"}}};
    }

    // What has happened since the last call, once the messages on their way have come.
    std::vector<std::string> News() {
        Step(A_MOMENT);
        return std::exchange(events, {});
    }

    void Meet() {
        battle.FindMatch(arena);
        bob.Search(arena.id);
        Step(A_MATCHMAKER_ROUND);
        // Said only after the matchmaker's round, when there is a match to say it in.
        bob.Say(Connected);
        Step(A_MOMENT);
    }

    // On Bob's courses, 203, 201 and 205.
    void MeetAndAgree() {
        Meet();
        battle.SendLevelSyncMessage();
        bob.Say(BattleLevelSyncMessage(-1, {203, 201, 205}, {0.25f}));
        Step(A_MOMENT);
    }

    void StartCourse() {
        // The test stands in for the change of course, so it removes the last course's balls
        // itself, and at once, before the arena reports that it is loaded.
        for (BattleBall* ball : FindComponents<BattleBall>()) DestroyImmediate(ball->gameObject());
        battle.BattleArenaLoaded();
        bob.Say(Ready);
        Step(A_MOMENT);
        // Both sides are ready by now. Play begins with the state and then the first hit.
        battle.LocalPlayer->SetState(Playing);
        EventsController::Broadcast(EventsType::OnFirstHit);
        Step(A_MOMENT);
        // Drops the messages of the start, so that a test which looks at what Bob heard finds only
        // what came after it.
        bob.heard.clear();
    }

    void Play() {
        MeetAndAgree();
        StartCourse();
    }

    // Course numbers in playing order, from the local player's record.
    std::vector<int> Courses() const {
        std::vector<int> numbers;
        for (const BattleLevelData& level : battle.Session->Local()->Levels) numbers.push_back(level.LevelNum);
        return numbers;
    }

    // Looked up at each call: after StartNextLevel they give the record of the new course, so a
    // reference kept from before belongs to the old one.
    BattleLevelData& mine() const { return *battle.LocalPlayer->CurrentLevel(); }
    BattleLevelData& theirs() const { return *battle.OpponentPlayer->CurrentLevel(); }

    const ArenaData arena{.id = "a1", .num = 2};
    // Members are initialised in this order and before the constructor's body, so the flow is
    // wired before the manager is spawned.
    Testing::FakeGameFlow& flow = Wire<Core::GameFlow>::Connect<Testing::FakeGameFlow>();
    BattleManager& battle = Spawn<BattleManager>();
    Testing::Rival bob{"Bob"};
    std::vector<std::string> events;
};

}  // namespace Golf::Battle
