/*
 * Plays sounds through the game's holder and measures the mix that the loopback device renders.
 * Engine frames and rendered audio advance together in LoudnessAfter, so fades, loops, mutes and
 * scene changes can be judged by loudness at a chosen moment. Other checks ask which sounds still
 * count as playing.
 */
#include "foundation/sound/SoundSystem.h"

#include <cmath>
#include <numeric>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Scenes.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "support/EngineTest.h"

namespace Golf::Services::Audio {
namespace {

constexpr float SILENT = 0.001f;
constexpr SoundIds EFFECT = SoundIds::hitBall;
constexpr SoundIds MUSIC = SoundIds::MainMenu;

// The game's own sound table, with a beep of half a second for every effect and a streamed tone for the music.
class SoundSystemTest : public Testing::EngineTest {
protected:
    // The sounds member is initialised before this body runs, so the table is there to edit. It is
    // edited by reference, and every later PlaySound in the test uses the replaced clips.
    SoundSystemTest() {
        AudioDevice::current().Select(AudioDevice::Output::Loopback);
        for (SoundDefinition& sound : sounds.allSounds) {
            const bool isMusic = sound.soundGroup == SoundMixerGroup::Music;
            sound.clips = {
                std::make_shared<AudioClip>(Testing::FixturePath(isMusic ? "sounds/tune.ogg" : "sounds/beep.ogg"))};
        }
        Scenes::Register(0, "Empty", [] {});
    }

    SoundDefinition& Definition(SoundIds id) { return sounds.allSounds[static_cast<int>(id)]; }

    // Plays on for that long and answers how loud (RMS) the mix was in the last frame.
    float LoudnessAfter(double seconds) {
        // Overwritten at each step, so only the last frame is measured. The time must be above
        // zero: an empty mix would divide zero by zero and give NaN.
        std::vector<float> mix;
        for (double time = 0; time < seconds; time += Testing::FRAME) {
            StepFrames();
            mix = AudioDevice::current().Render(Testing::FRAME);
        }
        return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.f) / mix.size());
    }

    SoundsAndMusicHolder& sounds = SoundsAndMusicHolder::instance();
};

TEST_F(SoundSystemTest, EffectIsHeardAtItsLevelForItsClipsTime) {
    sounds.PlaySound(EFFECT);
    const float full = LoudnessAfter(0.2);
    EXPECT_GT(full, 0.1f);
    // 0.6 seconds after the start, past the end of the half-second beep.
    EXPECT_LT(LoudnessAfter(0.4), SILENT);

    Definition(EFFECT).volumeDecibels = -30;
    sounds.PlaySound(EFFECT);
    // Measured 0.2 seconds in, like the first run, so the ratio shows the change of level alone.
    EXPECT_NEAR(LoudnessAfter(0.2) / full, 0.5f, 0.05f);
}

TEST_F(SoundSystemTest, MusicFadesInLoopsWithoutAGapAndFadesOut) {
    sounds.PlayMusic(MUSIC);
    const float halfWayIn = LoudnessAfter(0.5);
    const float full = LoudnessAfter(1);
    EXPECT_NEAR(halfWayIn / full, 0.53f, 0.08f);
    // Each of the 720 frames is measured by itself, so even one quiet frame where the tune loops
    // would fail.
    for (int frame = 0; frame < 12 * 60; ++frame) ASSERT_GT(LoudnessAfter(Testing::FRAME), 0.7f * full) << frame;

    sounds.StopMusic(MUSIC);
    EXPECT_NEAR(LoudnessAfter(0.5) / full, 0.5f, 0.08f);
    EXPECT_LT(LoudnessAfter(0.6), SILENT);
}

TEST_F(SoundSystemTest, LongFrameCannotSkipTheEndOfAFadeOrStarveTheMusic) {
    sounds.PlayMusic(MUSIC);
    // The device plays five seconds while the engine stands still, then the engine catches up in
    // one long frame. The music must still be heard afterwards.
    AudioDevice::current().Render(5);
    runtime->Frame(5);
    EXPECT_GT(LoudnessAfter(0.1), 0.2f);

    sounds.StopMusic(MUSIC);
    // One frame longer than the whole fade-out must land on silence, not step past the end and
    // leave the music playing.
    runtime->Frame(5);
    EXPECT_LT(LoudnessAfter(0.1), SILENT);
}

TEST_F(SoundSystemTest, EachSwitchMutesOnlyItsOwnSoundsWhichPlayOnUnheard) {
    sounds.MuteSound(true);
    for (const SoundIds id : {EFFECT, SoundIds::buttonClick, SoundIds::Back}) sounds.PlaySound(id);
    EXPECT_LT(LoudnessAfter(0.1), SILENT);
    sounds.PlayMusic(MUSIC);
    EXPECT_GT(LoudnessAfter(1), 0.1f);
    sounds.MuteMusic(true);
    EXPECT_LT(LoudnessAfter(0.1), SILENT);
    // Nothing new has been started and the music is muted, so what is heard now kept running while
    // its switch was off.
    sounds.MuteSound(false);
    EXPECT_GT(LoudnessAfter(0.1), 0.05f);
}

TEST_F(SoundSystemTest, SecondStartNeedsAllowMultipleOrAFadeOut) {
    int starts = 0;
    SoundsAndMusicHolder::OnSoundStarted().Add([&](SoundIds) { ++starts; });
    sounds.PlayMusic(MUSIC);
    sounds.PlayMusic(MUSIC);
    EXPECT_EQ(starts, 1);
    sounds.StopMusic(MUSIC);
    sounds.PlayMusic(MUSIC);
    sounds.PlaySound(EFFECT);
    sounds.PlaySound(EFFECT);
    // One start for the first music, none for its repeat, one for the music begun during the
    // fade-out, and two for the effect, which may overlap itself.
    EXPECT_EQ(starts, 4);
    EXPECT_NE(FindObject("SoundSystemSource3"), nullptr);

    sounds.StopSound(EFFECT);
    // StopSound leaves the effect counted as playing for now, while StopAllSounds below ends it at
    // once.
    EXPECT_TRUE(sounds.IsPlaying(EFFECT));
    sounds.PlaySound(EFFECT);
    EXPECT_EQ(SoundSystem::instance().sound_Emitters.size(), 4u);
    SoundSystem::StopAllSounds(Definition(EFFECT));
    EXPECT_FALSE(sounds.IsPlaying(EFFECT));
}

TEST_F(SoundSystemTest, SceneChangeStopsEffectsButNeitherMusicNorADelayedSound) {
    // This sound belongs to an object that goes with the scene, so the steps after the load must
    // manage without it.
    SoundSystem::StartSound(Definition(SoundIds::coin), GameObject::Create("Doomed"));
    sounds.PlaySound(EFFECT);
    sounds.PlayMusic(MUSIC);
    sounds.PlaySound(SoundIds::dropBall, 0.1f);
    Scenes::Load(0);
    // Short enough that the half-second beep could not have ended by itself, so the scene load
    // must have stopped the effect. It also outlasts the 0.1 second delay, so dropBall has begun.
    Step(0.2);
    EXPECT_FALSE(sounds.IsPlaying(EFFECT));
    EXPECT_TRUE(sounds.IsPlaying(MUSIC));
    EXPECT_TRUE(sounds.IsPlaying(SoundIds::dropBall));
}

TEST_F(SoundSystemTest, WithoutADeviceASoundStillLastsItsTimeAtItsPitch) {
    AudioDevice::current().Select(AudioDevice::Output::None);
    // Equal bounds fix the pitch. Twelve semitones double the speed, so the half-second beep lasts
    // 0.25 seconds: still playing at 0.2, over at 0.3.
    Definition(EFFECT).pitchMin = Definition(EFFECT).pitchMax = 12;
    sounds.PlaySound(EFFECT);
    Step(0.2);
    EXPECT_TRUE(sounds.IsPlaying(EFFECT));
    Step(0.1);
    EXPECT_FALSE(sounds.IsPlaying(EFFECT));
}

TEST_F(SoundSystemTest, MissingClipIsSilentAndAFault) {
    Definition(MUSIC).clips = {std::make_shared<AudioClip>(folder / "none.ogg")};
    sounds.PlayMusic(MUSIC);
    EXPECT_LT(LoudnessAfter(0.1), SILENT);
    EXPECT_THAT(log.TakeFaults(), testing::Contains(testing::HasSubstr("none.ogg")));
}

TEST_F(SoundSystemTest, GroupVolumeReadsBackAndCutsOffNearZero) {
    SoundSystem::SetVolume(SoundMixerGroup::Music, 0.25f);
    EXPECT_FLOAT_EQ(SoundSystem::GetVolume(SoundMixerGroup::Music), 0.25f);
    SoundSystem::SetVolume(SoundMixerGroup::Music, 0.005f);
    // By 20 log10 a volume of 0.005 would be about -46 dB; this near zero the group is cut to -80
    // instead.
    EXPECT_EQ(SoundSystem::instance().mixer.GetFloat("volumeMusic"), -80);
}

TEST_F(SoundSystemTest, CurvesDifferHalfWay) {
    using enum Interpolator::CurveType;
    for (const auto& [curve, share] :
         {std::pair{Linear, 0.5f}, {SmoothDeparture, 0.0625f}, {SmoothArrival, 0.9375f}, {SmoothStep, 0.5f}}) {
        Interpolator fade(2, curve);
        fade.SetFinalValuesAndStart(4, 2);
        StepFrames(60);
        // Sixty frames are half of the two-second fade from 2 to 4. SmoothDeparture has covered
        // 0.5^4 = 0.0625 of the way, giving 2.125, and SmoothArrival mirrors it at 3.875.
        EXPECT_NEAR(fade.GetValue(), 2 + 2 * share, 0.001f);
    }
}

}  // namespace
}  // namespace Golf::Services::Audio
