/*
 * Holds a battle's start back until both players can begin together, then counts down on the
 * message line. SyncStart first waits for readiness, then for a moment on the shared clock. Both
 * loops go through WaitOneFrame, which adds up the waiting time, shows a message and in the end
 * marks the opponent as left.
 */
#include "course/versus/BattleStart.h"

#include "course/hud/IMessageLine.h"
#include "course/versus/IBattle.h"
#include "engine/core/Time.h"
#include "engine/storage/Localization.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

constexpr float SILENT_WAIT = 2;
constexpr float LONGEST_WAIT = 10;
constexpr float WAIT_MESSAGE_TIME = 100;
constexpr int COUNT_FROM = 3;
constexpr float COUNT_STEP = 1;
constexpr float GO_MESSAGE_TIME = 2;
constexpr float MILLISECONDS = 1000;

}  // namespace

Routine BattleStart::SyncStart(float animationSec) {
    while (!battle.IsOpponentLeft() && !battle.IsAllPlayersReady()) co_await WaitOneFrame();
    // Read only after the first loop, as the timestamp is 0 until both are ready. An animation of
    // 1.5 s adds 1500 ms to it.
    const std::int64_t start = battle.CheckReadyTimestamp() + std::llround(animationSec * MILLISECONDS);
    while (!battle.IsOpponentLeft() && battle.NowTimestamp() < start) co_await WaitOneFrame();
    if (battle.IsOpponentLeft()) co_return;

    if (message.isShowing()) message.Hide();
    battle.Log("Synced Start!!!");
}

Routine BattleStart::WaitOneFrame() {
    co_await NextFrame();
    waitTime += Time::deltaTime();
    if (waitTime > SILENT_WAIT && !message.isShowing()) {
        battle.Log("Wait for Opponent...");
        message.ShowAnimated("Wait for Opponent", WAIT_MESSAGE_TIME);
        // The line comes up in the next frame; asking again before then would restart it for ever.
        co_await NextFrame();
        // This second frame passed within the same call, so its time must be added too.
        waitTime += Time::deltaTime();
    }
    // Nothing resets waitTime, so both of SyncStart's loops share these ten seconds.
    if (waitTime > LONGEST_WAIT && battle.opponentPlayer()) battle.opponentPlayer()->MarkLeftGame();
}

Routine BattleStart::StartCount() {
    for (int count = COUNT_FROM; count > 0; --count) {
        message.ShowAnimated(fmt::format(" {}! ", count), COUNT_STEP);
        SoundsAndMusicHolder::instance().PlaySound(SoundIds::TimerTick);
        co_await Seconds(COUNT_STEP);
    }
    message.ShowAnimated(fmt::format(" {} ", Localization::Text("game_label_go")), GO_MESSAGE_TIME);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::DoorHit);
}

}  // namespace Golf::World
