#pragma once

#include "battle/messages/BattleMessages.h"
#include "battle/online/IOnlineClient.h"
#include "battle/records/BattlePlayerSession.h"
#include "engine/scene/Template.h"

namespace Golf::Battle {

class BattleBall;

// One side of a battle as this phone sees it. Times are moments of the shared clock.
class BattlePlayer {
public:
    // In place of a time: the present.
    static constexpr std::int64_t NOW = -1;

    explicit BattlePlayer(MultiPlayer::OnlinePlayer presence) : presence(std::move(presence)) {}

    // Each is absent until it is known.
    std::shared_ptr<MultiPlayer::PlayerInfo> Info;
    std::shared_ptr<BattlePlayerSession> Session;
    std::optional<BattleLevelSyncMessage> LevelsMessage;
    std::optional<BattleResult> Result;

    PlayerState State = PlayerState::NotConnected;
    std::int64_t ConnectedTime = 0;
    std::int64_t ReadyTime = 0;
    std::int64_t FinishedTime = 0;  // or when the player left
    int Score = 0;
    // After every accepted SetState, also one to the same state.
    Event<BattlePlayer&, std::int64_t> OnStateChanged;

    // From the profile, else from the presence, else empty. An opponent's texts are their own word.
    std::string UserId() const;
    std::string Nickname() const;
    std::string AvatarUrl() const { return Info ? Info->AvatarUrl : ""; }
    std::string Region() const { return Info ? Info->Region : ""; }

    bool IsLocal() const;
    bool IsConnected() const { return State >= PlayerState::Connected; }
    bool IsReady() const { return State >= PlayerState::Ready; }
    bool IsFinished() const { return State == PlayerState::Finished; }
    bool IsLeft() const { return State == PlayerState::LeftGame; }
    // Milliseconds since the player was ready.
    std::int64_t TimePlayed() const;
    // Null without a battle record.
    BattleLevelData* CurrentLevel() const { return Session ? Session->CurrentLevel() : nullptr; }

    void SetPlayerInfo(std::shared_ptr<MultiPlayer::PlayerInfo> info) { Info = std::move(info); }
    void SetPlayerSession(std::shared_ptr<BattlePlayerSession> session) { Session = std::move(session); }
    void SetLevelsMessage(BattleLevelSyncMessage message) { LevelsMessage = std::move(message); }
    void SetBattleResult(BattleResult result) { Result = result; }
    void SetState(PlayerState newState, std::int64_t time = NOW);
    void NextLevelReset();
    void Reset();
    // Nothing is left to work out here: the result window totals both records itself.
    void CalculateResult() {}

    // The ball belongs to the course's scene and goes with it. Without one, the ball commands do nothing.
    BattleBall& CreateBall(const Template& origin);
    Vec3 GetBallPosition() const;
    // Takes a reported position unless a later one is known.
    void CheckBallPosition(Vec3 position, std::int64_t time);
    void SetLastPosition(Vec3 position, std::int64_t time);
    void BallShoot(Vec3 position, Vec3 force, std::int64_t time);
    void BallVisible(bool visible);
    void BallSetPhysic(bool enable);
    void BallToPosition(Vec3 position);
    void BallToLastPosition(float delay);
    // An empty name stands for the nickname.
    void BallSetName(const std::string& name);
    void ShowEmoji(Emoji emoji);

private:
    struct TimedPosition {
        Vec3 position{0};
        std::int64_t time = 0;
    };

    MultiPlayer::OnlinePlayer presence;
    Handle<BattleBall> ball;
    TimedPosition lastPosition;
};

using BattlePlayerPtr = std::shared_ptr<BattlePlayer>;

}  // namespace Golf::Battle
