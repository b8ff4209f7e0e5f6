/*
 * Turns a round from the simulator into the commands that play it in the game. A Writer collects
 * them in order: each stroke becomes a shot, with the taps for a gift window or a power-up put in
 * before it. Waits for a control or a state stand ahead of the taps, so that none comes too early.
 */
#include "courses/proof/Script.h"

#include "course/powerups/PowerUpsTutorial.h"

namespace Courses {
namespace {

// Seconds for a ball to drop out of a gift box, or for a power-up to take effect.
constexpr double SETTLING_TIME = 1.5;
constexpr int SPARE_SHOT_YAWS = 36;

std::string ButtonOf(PowerUpID id) {
    // The first button goes without a number: id 1 gives the bare name, id 3 gives "#3".
    const int place = static_cast<int>(id);
    return place == 1 ? "ButtonPowerUp.OnClick" : fmt::format("ButtonPowerUp.OnClick#{}", place);
}

class Writer {
public:
    explicit Writer(Simulator& simulator) : simulator(simulator) {}

    void Shoot(const Shot& shot, int beat) {
        Json command = Json::Object{{"do", "shoot"}, {"yaw", shot.yaw}, {"power", shot.power}};
        // Without a cycle the time of a shot makes no difference, so none is given. Otherwise the
        // stroke's beat and its wait are added and turned into seconds.
        if (simulator.cycle() > 0) command.Set("at", static_cast<float>(beat + shot.wait) / BEATS_PER_SECOND);
        replay.commands.push_back(std::move(command));
    }

    void ClaimGift() {
        Tap("WindowGift.Close");
        if (FindComponent<PowerUpsTutorial>(true)) {
            // The lesson leaves only its own button to tap, once the camera is back.
            Settle();
            Tap("ButtonPowerUp.OnClick");
            Tap("WindowPowerUpInfo.Close");
        }
        Settle();
    }

    // HarmlessShot moves its own copy of the lie back by the same pause, so the spare shot is
    // tried at the very beat it is scripted for, and the real shot keeps its beat.
    void Use(PowerUpID id, const Lie& lie) {
        // A step back needs a shot to take back.
        if (id == PowerUpID::step_back) Shoot(HarmlessShot(lie), lie.beat - POWER_UP_PAUSE);
        Until("state", "Aiming");
        Tap(ButtonOf(id));
        Tap("WindowPowerUpInfo.OnClickUse");
        Settle();
    }

    void Until(const char* kind, std::string_view name) {
        replay.commands.push_back(Json::Object{{"do", "until"}, {kind, name}});
    }

    Replay replay;

private:
    void Tap(std::string_view control) {
        Until("control", control);
        replay.commands.push_back(Json::Object{{"do", "tap"}, {"control", control}});
    }

    void Settle() { replay.commands.push_back(Json::Object{{"do", "step"}, {"seconds", SETTLING_TIME}}); }

    Shot HarmlessShot(Lie lie) {
        lie.beat -= POWER_UP_PAUSE;
        for (int i = 0; i < SPARE_SHOT_YAWS; ++i) {
            // Tries directions 10 degrees apart at the default power. The ball must come to rest
            // without taking anything new, or the round after it would no longer match.
            const Shot shot{360.0f / SPARE_SHOT_YAWS * static_cast<float>(i)};
            const Outcome outcome = simulator.Play(lie, shot);
            if (outcome.end == Outcome::End::Rest && outcome.lie.taken == lie.taken) return shot;
        }
        throw std::runtime_error("there is no harmless shot to take back");
    }

    Simulator& simulator;
};

}  // namespace

Replay Script(Simulator& simulator, const Round& round, std::optional<PowerUpID> powerUp) {
    Writer writer(simulator);
    const Things gift = simulator.ThingsOf(Thing::Kind::Gift);
    Things taken;
    for (const Round::Stroke& stroke : round.strokes) {
        // Finds a gift that the stroke before this one took: it is in the new set but not in the
        // old. Its window has to be closed before the next shot.
        if ((stroke.from.taken & ~taken & gift).any()) writer.ClaimGift();
        taken = stroke.from.taken;
        // The loop runs by reference, so comparing addresses picks out the last stroke.
        if (powerUp && &stroke == &round.strokes.back()) writer.Use(*powerUp, stroke.from);
        writer.Shoot(stroke.shot, stroke.from.beat);
    }
    writer.Until("state", "InHole");
    return writer.replay;
}

}  // namespace Courses
