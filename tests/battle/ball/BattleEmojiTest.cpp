/*
 * Checks that an emoji plays out before the next one, and that newer requests replace the one that
 * waits.
 */
#include "battle/ball/BattleEmoji.h"

#include <gmock/gmock.h>

#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace Golf::Battle {
namespace {

using BattleEmojiTest = Testing::EngineTest;
using testing::ElementsAre;

TEST_F(BattleEmojiTest, OfThoseThatComeMeanwhileOnlyTheLastIsShown) {
    auto& display = Spawn<BattleEmoji>();
    display.particles = AddParticles(display.gameObject(), "Emoji", {.burst = 1, .lifetime = {1}});
    // Angry starts at once. Cool and then Cry wait behind it, until Silly takes their place.
    for (const Emoji emoji : {Emoji::Angry, Emoji::Cool, Emoji::Cry, Emoji::Silly}) display.ShowEmoji(emoji);

    Step(0.9);
    EXPECT_THAT(display.particles->style.sprites, ElementsAre("emoji/angry"));
    Step(0.9);
    EXPECT_THAT(display.particles->style.sprites, ElementsAre("emoji/silly"));
    EXPECT_TRUE(display.particles->isPlaying());
    // The looks fall at 0.9, 1.8 and 2.3 seconds; with lifetimes of one second, Silly is over at
    // about 2.
    Step(0.5);
    EXPECT_FALSE(display.particles->isPlaying());
}

}  // namespace
}  // namespace Golf::Battle
