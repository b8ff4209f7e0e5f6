#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numeric>

#include "engine/audio/AudioDevice.h"
#include "engine/core/EnumName.h"
#include "foundation/sound/SoundSystem.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "support/EngineTest.h"

namespace Golf::Services::Audio {
namespace {

using enum SoundIds;

constexpr double EAR_WINDOW = 0.1;  // seconds over which a short sound strikes the ear
constexpr double TUNE_SECONDS = 20;
constexpr double LOOP_SECONDS = 4;
constexpr double FADE_SECONDS = 1.5;  // a tune's fade-in, and a little more
constexpr double HEADROOM = -1;       // dB of full scale that the mix must stay under
constexpr std::uint32_t MIX_RATE = Engine::AudioDevice::LOOPBACK_RATE;

// As 16-bit stereo WAVE, for looking at and listening to the mix.
void Keep(const std::vector<float>& mix, const char* path) {
    std::ofstream file(path, std::ios::binary);
    const auto put = [&](std::uint32_t value, int bytes) { file.write(reinterpret_cast<const char*>(&value), bytes); };
    const auto size = static_cast<std::uint32_t>(mix.size() * 2);
    file << "RIFF";
    put(36 + size, 4);
    file << "WAVEfmt ";
    for (const auto& [value, bytes] :
         {std::pair{16u, 4}, {1u, 2}, {2u, 2}, {MIX_RATE, 4}, {MIX_RATE * 4, 4}, {4u, 2}, {16u, 2}}) {
        put(value, bytes);
    }
    file << "data";
    put(size, 4);
    for (const float sample : mix)
        put(static_cast<std::uint16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767)), 2);
}

// dB of full scale.
struct Heard {
    double average;
    double loudest;  // over the ear's window
    double peak;
};

// The game's own sound table and clips, mixed as a player's device would mix them.
class BalanceTest : public Testing::EngineTest {
protected:
    BalanceTest() { Engine::AudioDevice::current().Select(Engine::AudioDevice::Output::Loopback); }

    Heard Listen(double seconds) {
        std::vector<double> power;  // of each stereo frame
        double peak = 0;
        for (double time = 0; time < seconds; time += Testing::FRAME) {
            StepFrames();
            const std::vector<float> mix = Engine::AudioDevice::current().Render(Testing::FRAME);
            if (keptAt) heardSoFar.insert(heardSoFar.end(), mix.begin(), mix.end());
            for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
                power.push_back((mix[i] * mix[i] + mix[i + 1] * mix[i + 1]) / 2.0);
                peak = std::max({peak, std::abs(double(mix[i])), std::abs(double(mix[i + 1]))});
            }
        }
        const auto window = static_cast<std::size_t>(EAR_WINDOW * power.size() / seconds);
        std::vector<double> energy(power.size() + 1);
        std::partial_sum(power.begin(), power.end(), energy.begin() + 1);
        double loudest = energy.back() / static_cast<double>(window);  // a sound shorter than the window
        if (power.size() > window) loudest = 0;
        for (std::size_t end = window; end < energy.size(); ++end) {
            loudest = std::max(loudest, (energy[end] - energy[end - window]) / static_cast<double>(window));
        }
        return {Decibels(energy.back() / power.size()), Decibels(loudest), 20 * std::log10(std::max(peak, 1e-9))};
    }

    // Plays the id alone, from silence, and lets it die away.
    Heard Alone(SoundIds id, double seconds) {
        sounds.PlaySound(id);
        const Heard heard = Listen(seconds);
        SoundSystem::StopAllSounds(sounds.allSounds[static_cast<int>(id)]);
        Listen(Testing::FRAME);
        return heard;
    }

    // The loudest of the level tunes, once faded in: what the effects must be heard over.
    double TuneLevel() {
        double level = -200;
        for (const SoundIds tune : {QuestMode, QuestModeWorld2, QuestModeWorld3, BattleMode}) {
            sounds.PlayMusic(tune);
            Listen(FADE_SECONDS);
            level = std::max(level, Listen(TUNE_SECONDS).average);
            SoundSystem::StopAllSounds(sounds.allSounds[static_cast<int>(tune)]);
        }
        return level;
    }

    static double Decibels(double power) { return 10 * std::log10(std::max(power, 1e-20)); }

    SoundsAndMusicHolder& sounds = SoundsAndMusicHolder::instance();
    const char* keptAt = std::getenv("MINIGOLF_KEEP_MIX");  // where to write the minute of play, if anywhere
    std::vector<float> heardSoFar;                          // the whole mix, interleaved, when it is kept
};

// Against the loudest tune: the shot and the hole ring out over the music, the rewards stand clear of it, and the
// world's air and the power-ups' hums lie under it, so that they colour play without covering it.
TEST_F(BalanceTest, EachSoundHasItsPlaceAgainstTheMusic) {
    struct Place {
        SoundIds id;
        double lowest, highest;  // dB from the tune's average: an effect's loudest moment, a loop's average
    };
    constexpr Place PLACES[] = {
        {hitBall, 5, 14},      {ballInHole, 5, 14},        {coin, 0, 12},         {levelCompleted, 2, 12},
        {buttonClick, 0, 10},  {whenMagnetActive, -12, 0}, {laserActive, -14, 0}, {Back, -24, -8},
        {BackWorld2, -24, -8}, {BackWorld3, -24, -8},
    };
    const double tune = TuneLevel();
    EXPECT_GT(tune, -32);
    for (const Place& place : PLACES) {
        SCOPED_TRACE(EnumName(place.id));
        const bool loops = sounds.allSounds[static_cast<int>(place.id)].loop;
        const Heard heard = Alone(place.id, loops ? LOOP_SECONDS : 3);
        const double level = (loops ? heard.average : heard.loudest) - tune;
        EXPECT_GE(level, place.lowest);
        EXPECT_LE(level, place.highest);
    }
}

// Two quest levels as the player hears them, one from the overview to the win and one lost: however the sounds pile
// up, the mix never reaches full scale, where the device would clip it.
TEST_F(BalanceTest, AMinuteOfPlayStaysUnderFullScale) {
    struct Cue {
        double at;  // seconds
        SoundIds id;
        bool stop = false;
    };
    constexpr Cue TWO_LEVELS[] = {
        {0, QuestMode},
        {0, Back},
        {0.2, golfCourseLayout},
        {0.5, golfCourseLayout},
        {0.7, golfCourseLayout},
        {2.6, dropBall},
        {3, TimerTick},
        {4, TimerTick},
        {5, TimerTick},
        {5.9, DoorHit},
        {8, hitBall},
        {8.8, boundsHit},
        {9.4, boundsHit},
        {10, pickUpCoins},
        {10.3, coin},
        {12, crystalColide},
        {13, hitBall},
        {13.1, SandSlide},
        {14.2, SandSlide, true},
        {15, whenMagnetActive},
        {15.6, pickUpCoins},
        {15.9, coin},
        {16.1, pickUpCoins},
        {16.4, coin},
        {18, whenMagnetActive, true},
        {20, hitBall},
        {21, WaterSlide},
        {21.8, WaterSlide, true},
        {21.8, WaterDrown},
        {22.3, outOfBounds},
        {25, laserShot},
        {25, laserActive},
        {27, laserActive, true},
        {27, hitBall},
        {28, Teleport},
        {29, KeyPickUp},
        {30, DoorOpens},
        {32, activateShield},
        {33, hitBall},
        {34, commentCloseToHole},
        {35.5, commentOhh},
        {38, stepBack},
        {40, hitBall},
        {41.5, ballInHole},
        {41.6, QuestMode, true},
        {41.6, holeInOne},
        {41.8, commentHoleInOne},
        {43, windowOpen},
        {43.1, levelCompleted},
        {43.6, addStar},
        {44, addStar},
        {44.4, addStar},
        {45, openGift},
        {45.5, pickUpGift},
        {46.5, rewardAdded},
        {47, rewardAdded},
        {48, buttonClick},
        {48.3, screenSlide},
        {49, levelSelect},
        {50, QuestMode},
        {51, hitBall},
        {52.5, outOfBounds},
        {54, QuestMode, true},
        {54, QuestModeEnd},
        {54.1, windowOpen},
        {54.2, levelFailed},
        {57, cantDo},
    };
    double now = 0, peak = -200;
    for (const Cue& cue : TWO_LEVELS) {
        if (cue.at > now) peak = std::max(peak, Listen(cue.at - now).peak);
        now = std::max(now, cue.at);
        if (cue.stop) {
            sounds.StopSound(cue.id);
        } else {
            sounds.PlaySound(cue.id);
        }
    }
    peak = std::max(peak, Listen(4).peak);
    if (keptAt) Keep(heardSoFar, keptAt);
    EXPECT_LT(peak, HEADROOM);
    EXPECT_GT(peak, HEADROOM - 12);
}

}  // namespace
}  // namespace Golf::Services::Audio
