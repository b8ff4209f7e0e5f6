/*
 * Runs a game and a server as separate programs, for tests where two players need real processes
 * and clocks. A phone writes each command as a line to its game and reads one line back; its
 * golfer plays through that same channel. Signing up comes before the battle, because it notes the
 * coins that the winnings are counted from, and the result must be stored before a record can be
 * read.
 */
#pragma once

#include <gmock/gmock.h>

#include <future>

#include "battle/match/BattleManager.h"
#include "foundation/flow/GameFlow.h"
#include "play/battle/Golfer.h"
#include "support/EngineTest.h"
#include "support/Program.h"

namespace Golf::Battle {

using Testing::Program;

inline constexpr int COURSES = 3;
inline constexpr double GLANCE = 0.1;

// A game in a process of its own, on the real clock.
class Phone {
public:
    // The game's paths use `name`, so that member has to stay declared before `game`.
    Phone(std::string playerName, const std::filesystem::path& folder, const std::string& server, int secondsAhead)
        : name(std::move(playerName)),
          secondsAhead(secondsAhead),
          game("minigolf-drive", {"--realtime", "--server", server, "--data-dir", folder / name},
               folder / (name + ".log")) {}

    void SignUp() {
        // Moves this game's clock ahead before it signs up, so the whole battle is played with the
        // difference.
        Do(Json::Object{{"do", "skip"}, {"seconds", secondsAhead}});
        player.SignUp(name);
        coinsBefore = Coins();
    }

    void PlayBattle() {
        player.EnterFirstArena();
        for (int course = 0; course < COURSES; ++course) {
            player.UntilPlayBegins();
            if (course == 1) SitOutAnOutage();
            player.SendEmoji();
            player.HoleOut();
        }
        player.Until("control", "WindowBattleResult.OnPressSubmit");
        // Taken while the result window is still open, since the battle is gone from later looks.
        result = player.Look();
        player.Tap("WindowBattleResult.OnPressSubmit");
        player.Until("scene", Core::GameFlow::SCENE_INDEX_HOME);
        // Includes the price: a loser ends at minus the price, a winner at the reward less the
        // price.
        coinsWon = Coins() - coinsBefore;
    }

    BattlePlayerSession Record(const char* side) const {
        return BattlePlayerSession(FromJson<BattlePlayerSave>(result["battle"][side]));
    }

    // On the machine's own clock.
    std::int64_t StartOf(int course) const {
        // Takes off both the logged shift and the skipped seconds. For a phone 5 seconds ahead
        // with a shift of -5000, the two cancel out and the start stands as recorded.
        const std::int64_t shift = std::stoll(game.Logged("Shift = ").at(0));
        return Record("local").Levels.at(course).TimeStart - shift - secondsAhead * 1000;
    }

    int Coins() { return player.Look()["record"]["Currencies"]["Coins"].AsInt(); }
    void SetNetwork(bool isOn) { Do(Json::Object{{"do", "network"}, {"on", isOn}}); }

    // Plays on until the future is ready.
    template <class Value>
    Value Await(std::future<Value> future) {
        while (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) player.Step(GLANCE);
        // Also rethrows here whatever the other thread threw.
        return future.get();
    }

    std::string name;
    int secondsAhead;
    bool hasBadLine = false;
    Program game;
    Json result;
    int coinsBefore = 0;
    int coinsWon = 0;
    // The lambda holds `this`, so a phone must stay where it was built.
    Testing::Golfer player{[this](const Json& command) { return Do(command); }};

    // Blocks until the answer comes. Lines are paired by order alone, so two threads must not send
    // at once.
    Json Do(const Json& command) {
        game.WriteLine(command.Dump());
        const Json answer = Json::Parse(game.ReadLine());
        if (answer["ok"] != true) throw std::runtime_error(name + ": " + command.Dump() + ": " + answer.Dump());
        return answer;
    }

private:
    // Neither plays meanwhile, since what is said to a player who is away is lost.
    void SitOutAnOutage() {
        // The line goes down after one second and comes back a second later. The other phone skips
        // this and waits for the rejoin in its own log.
        if (hasBadLine) {
            for (const bool isOn : {false, true}) {
                player.Step(1);
                SetNetwork(isOn);
            }
        }
        const char* sign = hasBadLine ? "Reconnected to Match!" : "battle_opponent_rejoin";
        for (int second = 0; game.Logged(sign).empty(); ++second) {
            if (second > BattleManager::REJOIN_TIME) throw std::runtime_error(name + " never saw the rejoin");
            player.Step(1);
        }
    }
};

// A game server in a process of its own, for games in processes of their own.
class OneServerTest : public Testing::EngineTest {
protected:
    // Port 0 lets the system pick a free one, so the address has to be read from the server's
    // first line. That is why `url` is declared after `server`.
    Program server{"minigolf-server",
                   {"--listen", "127.0.0.1:0", "--data-dir", folder.path() / "server"},
                   folder.path() / "server.log"};
    const std::string url = [this] {
        const std::string greeting = server.ReadLine();
        return greeting.substr(greeting.find("http"));
    }();
};

}  // namespace Golf::Battle
