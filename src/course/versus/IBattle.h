#pragma once

#include <cstdint>
#include <string>

#include "course/versus/IBattlePlayer.h"
#include "course/versus/IBattleRound.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Wire.h"

namespace Golf::World {

// The running battle, as the course sees it. The application connects it through `Wire<IBattle>`.
// Timestamps are Unix milliseconds on the clock that both players share.
class IBattle {
public:
    // Null in a game without a battle manager.
    static IBattle* Find() { return Engine::Wire<IBattle>::Find(); }

    virtual ~IBattle() = default;

    // Each is null while there is none.
    virtual IBattlePlayer* localPlayer() = 0;
    virtual IBattlePlayer* opponentPlayer() = 0;
    virtual IBattleRound* round() = 0;

    virtual std::int64_t NowTimestamp() const = 0;
    // The next of the values, 0 to 1, that both players draw alike.
    virtual float NextRandom() = 0;
    virtual void Log(const std::string& text) const = 0;

    // The course stands: creates both balls and reports the local player ready.
    virtual void BattleArenaLoaded() = 0;
    virtual bool IsAllPlayersReady() const = 0;
    // When the later player became ready; 0 until both are.
    virtual std::int64_t CheckReadyTimestamp() = 0;
    virtual bool IsOpponentLeft() const = 0;

    virtual void SendPositionMessage(Engine::Vec3 position) = 0;
    virtual void SendShootMessage(Engine::Vec3 position, Engine::Vec3 force) = 0;
    virtual void OnCoinCollected(int coins, bool isLocal) = 0;

    virtual void CompleteLevelForLocal() = 0;
    virtual bool IsLocalFinnished() const = 0;
    virtual bool IsAllPlayerFinished() const = 0;
    virtual Engine::Event<std::int64_t>& OnAllPlayersFinished() = 0;
    virtual void CaluclateResult() = 0;

    // Calls `action(player, isLocal)` for each player who is there, the local one first.
    template <class Action>
    void ForBothPlayers(Action action) {
        if (IBattlePlayer* local = localPlayer()) action(*local, true);
        if (IBattlePlayer* opponent = opponentPlayer()) action(*opponent, false);
    }

    void SetBallsVisible(bool visible, bool physic) {
        ForBothPlayers([=](IBattlePlayer& player, bool) {
            player.BallVisible(visible);
            player.BallSetPhysic(physic);
        });
    }
};

}  // namespace Golf::World
