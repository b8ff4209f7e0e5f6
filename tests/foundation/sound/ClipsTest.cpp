#include <gtest/gtest.h>

#include "engine/audio/VorbisDecoder.h"
#include "foundation/sound/SoundDefinition.h"

namespace {

using namespace Engine;
using namespace Golf::Services::Audio;

constexpr int FULL_SCALE = 32767;
// Each clip is as loud as it is played, so the world's air is quiet; under this it would be lost.
constexpr int QUIETEST_PEAK = FULL_SCALE / 16;
constexpr int LOUDEST_PEAK = FULL_SCALE * 19 / 20;  // beyond, the decoder's overshoot would clip
constexpr float SHORTEST_TUNE = 45;

// The first channel.
std::vector<int> SamplesOf(const AudioClip& clip) {
    VorbisDecoder decoder(clip.bytes());
    std::vector<std::int16_t> interleaved(decoder.frameCount() * decoder.channels());
    const auto read = decoder.Read(interleaved);
    std::vector<int> samples;
    for (std::size_t i = 0; i < read.size(); i += decoder.channels()) samples.push_back(read[i]);
    return samples;
}

TEST(Clips, EveryIdHasItsOwnClipThatNeitherClipsNorClicks) {
    std::set<std::string> seen;
    for (const SoundDefinition& sound : SoundDefinition::LoadAll()) {
        const AudioClip& clip = *sound.clips.front();
        SCOPED_TRACE(clip.path().filename());
        ASSERT_GT(clip.length(), 0);
        EXPECT_TRUE(seen.insert(clip.bytes()).second);

        const std::vector<int> samples = SamplesOf(clip);
        int peak = 0;
        double steps = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            steps += std::abs(samples[i] - samples[i - 1]);
        }
        EXPECT_GT(peak, QUIETEST_PEAK);
        EXPECT_LT(peak, LOUDEST_PEAK);

        // A jump that is like the clip's own steps, or 34 dB below full scale, is not heard.
        const double unheard = std::max(4 * steps / static_cast<double>(samples.size()), FULL_SCALE / 50.0);
        if (sound.loop) {
            EXPECT_LT(std::abs(samples.front() - samples.back()), unheard);
        } else {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), unheard);
        }
        if (sound.loop && sound.soundGroup == SoundMixerGroup::Music) {
            EXPECT_GE(clip.length(), SHORTEST_TUNE);
        }
    }
}

}  // namespace
