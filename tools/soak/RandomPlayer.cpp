/*
 * Simulates a player in outings of random length until the requested game time is used up. Each
 * outing repeats a look at the screen, one weighted random move and a short pause, then has to get
 * back to the home screen, from where the next goal is chosen. The random choices made here come
 * from one dice member, so the order of the draws is part of what a seed reproduces. Looks also
 * watch for a level that stands still, and being stuck ends the run with a thrown Failure.
 */
#include "soak/RandomPlayer.h"

#include <algorithm>

#include "foundation/flow/GameFlow.h"

namespace Soak {
namespace {

using Golf::Core::GameFlow;

// Seconds.
constexpr float SHORTEST_OUTING = 20, LONGEST_OUTING = 150;
constexpr float LONGEST_PAUSE = 1.5f;
constexpr double LONGEST_WAY_HOME = 400;
constexpr double LONGEST_STATE = 100;
constexpr float LONGEST_SEARCH = 90;
constexpr int HOUR = 60 * 60, DAY = 24 * HOUR;
constexpr int CLOCK_JUMPS[] = {5, 90, HOUR, 4 * HOUR, DAY, 40 * DAY, 400 * DAY, -5, -HOUR, -DAY, -400 * DAY};

// A quiet outing finishes levels and battles; a restless one interrupts everything.
constexpr float RESTLESSNESS[] = {0.03f, 0.15f, 0.6f};
// A share of the fidgets, not of all moves: at restlessness 0.6 a move becomes a mishap with
// chance 0.6 * 0.2 = 0.12, at 0.03 with 0.006.
constexpr float MISHAPS_PER_FIDGET = 0.2f;
constexpr int COINS[] = {0, 30, 500, 20'000};
constexpr int ENERGY[] = {0, 1, 15, 15};
constexpr int TUTORIAL_DONE = 99;
constexpr glm::ivec2 SCREENS[] = {{540, 960}, {360, 800}, {600, 800}, {800, 450}};

bool CanShoot(const Json& look) {
    return look["level"]["state"] == "Aiming" && look["windows"].size() == 0;
}

bool IsHome(const Json& look) {
    const auto isMapButton = [](const Json& control) { return control["id"] == "PanelMainMenu.quest"; };
    return look["scene"] == GameFlow::SCENE_INDEX_HOME && look["loading"] == false && look["windows"].size() == 0 &&
           std::ranges::any_of(look["controls"].AsArray(), isMapButton);
}

// The fields of a player who has come that far.
Json Progress(int levelsWon, int coins, int energy) {
    Json levels = Json::Array();
    // Covers the levels below the one about to be played: for level 5 SetOut() passes 4 and gets
    // IDs 1 to 4, for level 1 it gets an empty list.
    for (int id = 1; id <= levelsWon; ++id) {
        levels.Append(Json::Object{{"ID", id}, {"Score", 600}, {"ScoreMax", 1000}, {"Stars", 2}});
    }
    return Json::Object{{"Levels", levels},
                        {"Currencies", Json::Object{{"Coins", coins}, {"Energy", energy}}},
                        {"Tutorial", Json::Object{{"StartStage", TUTORIAL_DONE}}}};
}

std::string Describe(Json look) {
    for (const char* field : {"record", "battle", "sounds"}) look.Erase(field);
    return look.Dump();
}

}  // namespace

// hands is built from phone and dice, and members are initialised in the order the class declares
// them, so hands has to stay declared after both.
RandomPlayer::RandomPlayer(const std::filesystem::path& dataFolder, std::uint64_t seed, Journal& journal)
    : dice(seed), phone(dataFolder, seed, journal), hands(phone, dice, journal) {}

void RandomPlayer::Play(double seconds) {
    Restart();
    while (secondsPlayed() < seconds) {
        const float restlessness = dice.OneOf(RESTLESSNESS);
        const double end = secondsPlayed() + dice.Range(SHORTEST_OUTING, LONGEST_OUTING);
        while (secondsPlayed() < end) MakeMove(restlessness);
        FindWayHome();
        SetOut();
    }
    phone.Quit();
}

// Chance alone would seldom get past the first levels, or sit through a search for an opponent.
void RandomPlayer::SetOut() {
    const auto tap = [this](std::string_view control) {
        phone.Wait(1);
        return phone.Try("tap", Json::Object{{"control", control}});
    };
    const int level = dice.Range(1, GameFlow::LEVEL_NUM_TOTAL_HARDCODE + 1);
    const auto comeThatFar = [&] {
        // Drawn into a variable first, because C++ leaves the evaluation order of function
        // arguments open: two draws in one call could swap between compilers and change what a
        // seed plays.
        const int coins = dice.OneOf(COINS);
        phone.Try("record", Json::Object{{"set", Progress(level - 1, coins, dice.OneOf(ENERGY))}});
    };
    enum Goal { Level, Battle, Menus, Reinstall };
    // Repeated entries are the weights: of ten, four go to a level, three to a battle, two start
    // the outing with no set goal and one reinstalls.
    switch (dice.OneOf(std::array{Level, Level, Level, Level, Battle, Battle, Battle, Menus, Menus, Reinstall})) {
        case Level:
            comeThatFar();
            phone.Try("level", Json::Object{{"number", level}});
            break;
        case Battle:
            comeThatFar();
            tap("PanelMainMenu.battle");
            tap("PanelInputField.OnClickSave");
            // The wait for the battle scene starts only if the tap went through. Its random
            // timeout may run out first, and then the next outing begins in the middle of the
            // search.
            if (tap(dice.Chance(0.5f) ? "PanelBattleArena.OnClickBattle" : "PanelBattleArena.OnClickBattle#2")) {
                phone.Try("until", Json::Object{{"scene", GameFlow::SCENE_BATTLE_ARENA},
                                                {"timeout", dice.Range(0.f, LONGEST_SEARCH)}});
            }
            break;
        case Menus: break;
        case Reinstall:
            phone.Uninstall();
            Restart();
            break;
    }
}

void RandomPlayer::MakeMove(float restlessness) {
    const Json look = Look();
    const bool isOnCourse = !look["level"].IsNull() && look["windows"].size() == 0;
    if (dice.Chance(restlessness)) {
        dice.Chance(MISHAPS_PER_FIDGET) ? Mishap() : Fidget(look);
    } else if (dice.Chance(0.2f)) {
        CalmDown();
    } else if (CanShoot(look) && dice.Chance(0.8f)) {
        hands.Shoot(look);
    } else if (!isOnCourse || dice.Chance(0.1f)) {
        // On a course with no window open, nine in ten of the moves that get this far do nothing
        // but wait.
        hands.TapControl(look);
    }
    // Squared, so that many a move comes while the last one's animation still runs.
    const float pause = dice.Value();
    phone.Wait(pause * pause * LONGEST_PAUSE);
}

void RandomPlayer::Fidget(const Json& look) {
    static constexpr std::array MOVES{
        &Hands::TapControl, &Hands::Hammer, &Hands::PressTwoControls, &Hands::TapAnywhere, &Hands::Drag,
        &Hands::Drag,       &Hands::Pinch,  &Hands::RestOrLiftFinger, &Hands::Type};
    (hands.*dice.OneOf(MOVES))(look);
}

void RandomPlayer::Mishap() {
    enum Kind { Focus, Network, ClockJump, Resize, Drawing, Quit };
    switch (
        dice.OneOf(std::array{Focus, Focus, Network, Network, Network, ClockJump, ClockJump, Resize, Drawing, Quit})) {
        case Focus: phone.Try("focus", Json::Object{{"on", !Runtime::hasFocus()}}); break;
        // Only ever switched off here; CalmDown() switches it on again, by chance during an outing
        // and in any case before the way home.
        case Network: phone.Try("network", Json::Object{{"on", false}}); break;
        case ClockJump: phone.Try("skip", Json::Object{{"seconds", dice.OneOf(CLOCK_JUMPS)}}); break;
        case Resize: phone.Resize(dice.OneOf(SCREENS)); break;
        case Drawing: phone.Draw(); break;
        case Quit: Restart(); break;
    }
}

void RandomPlayer::Restart() {
    const glm::ivec2 screen = dice.OneOf(SCREENS);
    phone.Start(screen, dice.Chance(0.5f) ? 0 : dice.OneOf(CLOCK_JUMPS));
    hands.Forget();
    if (dice.Chance(0.2f)) phone.Try("network", Json::Object{{"on", false}});
}

void RandomPlayer::CalmDown() {
    hands.LiftFinger();
    phone.Try("focus", Json::Object{{"on", true}});
    phone.Try("network", Json::Object{{"on", true}});
}

// With nothing but the game's own controls, and without a restart.
void RandomPlayer::FindWayHome() {
    CalmDown();
    const double end = secondsPlayed() + LONGEST_WAY_HOME;
    for (Json look = Look(); !IsHome(look); look = Look()) {
        // Checked only after IsHome() has said no, so reaching home late still counts.
        if (secondsPlayed() > end) throw Failure("There is no way home from " + Describe(look));
        CanShoot(look) && dice.Chance(0.3f) ? hands.Shoot(look) : hands.TapWayOut(look);
        phone.Wait(dice.Range(0.f, LONGEST_PAUSE));
    }
}

// Only aiming and a window wait for the player: every other state of a level must end by itself.
Json RandomPlayer::Look() {
    Json look = phone.Look();
    const Json& level = look["level"];
    const bool mayLast = level.IsNull() || level["state"] == "Aiming" || look["windows"].size() > 0;
    // hitsUsed is part of the key, so a further shot counts as progress even if the state has the
    // same name.
    const std::string state = mayLast ? "" : level["state"].AsString() + level["hitsUsed"].Dump();
    // The exchange stands left of the || so that it runs in every case and lastState stays
    // current. A change, or a state that may last, restarts the clock: a rolling state first seen
    // at 200 s may still be there at 300 s, but throws at 301 s.
    if (std::exchange(lastState, state) != state || mayLast) lastChange = secondsPlayed();
    if (secondsPlayed() - lastChange > LONGEST_STATE) throw Failure("The level does not go on: " + Describe(look));
    return look;
}

}  // namespace Soak
