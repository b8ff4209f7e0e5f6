/*
 * Adapts BattleManager to the course's IBattle, mostly by passing calls straight on. Players and
 * the round go through small wrapper members: each request points the wrapper at the current
 * object and returns the wrapper's address, or null when there is nothing to wrap. The caller
 * therefore gets a borrowed pointer that lives as long as this adapter and must not be deleted.
 */
#pragma once

#include "battle/match/BattleManager.h"
#include "course/versus/IBattle.h"

namespace Golf::Battle {

// Shows the course the running battle, through the interfaces that the course has declared for it.
class BattleForCourse final : public World::IBattle {
public:
    explicit BattleForCourse(BattleManager& battle) : battle(battle) {}

    // A wrapper catches up with the battle only when it is requested, so ask again after the
    // players may have changed; null means that the player is absent.
    World::IBattlePlayer* localPlayer() override { return local.For(battle->LocalPlayer); }
    World::IBattlePlayer* opponentPlayer() override { return opponent.For(battle->OpponentPlayer); }
    World::IBattleRound* round() override { return currentRound.For(*battle); }

    std::int64_t NowTimestamp() const override { return BattleManager::NowTimestamp(); }
    float NextRandom() override;
    void Log(const std::string& text) const override { BattleManager::Log("{}", text); }

    void BattleArenaLoaded() override { battle->BattleArenaLoaded(); }
    bool IsAllPlayersReady() const override { return battle->IsAllPlayersReady(); }
    std::int64_t CheckReadyTimestamp() override { return battle->CheckReadyTimestamp(); }
    bool IsOpponentLeft() const override { return battle->IsOpponentLeft(); }

    void SendPositionMessage(Vec3 position) override { battle->SendPositionMessage(position); }
    void SendShootMessage(Vec3 position, Vec3 force) override { battle->SendShootMessage(position, force); }
    void OnCoinCollected(int coins, bool isLocal) override { battle->OnCoinCollected(coins, isLocal); }

    void CompleteLevelForLocal() override { battle->CompleteLevelForLocal(); }
    bool IsLocalFinnished() const override { return battle->IsLocalFinnished(); }
    bool IsAllPlayerFinished() const override { return battle->IsAllPlayerFinished(); }
    Event<std::int64_t>& OnAllPlayersFinished() override { return battle->OnAllPlayersFinished; }
    void CaluclateResult() override { battle->CaluclateResult(); }

private:
    // These two keep what they stand for, so that a match that ends in the middle of a call does the caller no harm.
    class Player final : public World::IBattlePlayer {
    public:
        // Returns this wrapper itself, so a pointer handed out earlier shows the new player too.
        // An absent player leaves the old one in place.
        IBattlePlayer* For(const BattlePlayerPtr& present);

        std::string Nickname() const override;
        bool IsFinished() const override { return player->IsFinished(); }
        float TimePlayed() const override;
        // Zero until the player's levels message is there.
        int ProposalRandomId() const override { return player->LevelsMessage ? player->LevelsMessage->RandomId : 0; }
        void MarkPlaying() override { player->SetState(PlayerState::Playing); }
        void MarkLeftGame() override { player->SetState(PlayerState::LeftGame); }

        void BallVisible(bool visible) override { player->BallVisible(visible); }
        void BallSetPhysic(bool enable) override { player->BallSetPhysic(enable); }
        void BallToPosition(Vec3 position) override { player->BallToPosition(position); }
        void BallToLastPosition(float delay) override { player->BallToLastPosition(delay); }
        void BallSetName(const std::string& name) override { player->BallSetName(name); }

    private:
        // Set by For before the wrapper is handed out, so the methods use it without a check.
        BattlePlayerPtr player;
    };

    class Round final : public World::IBattleRound {
    public:
        // Null without a session or a current level. Otherwise it keeps the arena and shares
        // ownership of the local player's session.
        IBattleRound* For(const BattleManager& battle);

        bool IsLastLevel() const override { return session->IsLastLevel(); }
        float TimeLeft() const override { return level().TimeLeft(); }
        bool IsTimeDecreased() const override { return level().IsTimeDecreased; }
        float LevelTimeDecreaseLimit() const override { return arena->LevelTimeDecreaseLimit; }

        bool IsTimeUp() const override { return level().IsTimeUp; }
        void MarkTimeUp() override { level().IsTimeUp = true; }
        void PauseTimer() override { session->PauseTimer(); }
        void FixTimePlayed(float seconds) override;
        void ClearHitsUsed() override { level().HitsUsed = 0; }

    private:
        // Looked up at each call, so the round follows the session when its current level changes.
        // It needs a current level to exist.
        BattleLevelData& level() const { return *session->CurrentLevel(); }

        ArenaPtr arena;
        std::shared_ptr<BattlePlayerSession> session;
    };

    Handle<BattleManager> battle;
    // Separate wrappers, so that the caller can hold both players at once.
    Player local;
    Player opponent;
    Round currentRound;
};

}  // namespace Golf::Battle
