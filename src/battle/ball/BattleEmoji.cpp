/*
 * Runs one coroutine that plays the waiting emoji, waits for its end, resets and looks again;
 * requests only fill the one-place slot it reads.
 */
#include "battle/ball/BattleEmoji.h"

#include "engine/render/ParticleSystem.h"

namespace Golf::Battle {

void BattleEmoji::ShowEmoji(Emoji emoji) {
    if (!isActiveAndEnabled()) return;
    nextEmoji = emoji;
    if (!playing) playing = StartCoroutine(PlayQueue());
}

Routine BattleEmoji::PlayQueue() {
    while (nextEmoji) {
        // Emptied before playing, so a request during the picture refills the slot and gives the
        // loop another turn.
        Play(resources.GetEmojiSprite(*std::exchange(nextEmoji, std::nullopt)));
        while (IsPlaying()) co_await NextFrame();
        Reset();
    }
}

void BattleEmoji::Play(const Sprite& sprite) {
    if (!particles) return;
    particles->style.sprites = {sprite.name()};
    particles->Play();
}

bool BattleEmoji::IsPlaying() const {
    return particles && particles->isPlaying();
}

void BattleEmoji::Reset() {
    if (!particles) return;
    particles->Stop();
    particles->Clear();
}

}  // namespace Golf::Battle
