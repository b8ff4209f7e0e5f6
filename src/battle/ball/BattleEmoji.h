#pragma once

#include <optional>

#include "battle/ball/EmojiesResources.h"
#include "engine/scene/GameObject.h"

namespace Engine {
class ParticleSystem;
}

namespace Golf::Battle {

// Shows emojis one at a time. Of those that come meanwhile, only the last is shown afterwards.
// They are a burst of particles in the world; a window overrides the three virtual methods to show them its own way.
class BattleEmoji : public Component {
public:
    EmojiesResources resources;
    Handle<ParticleSystem> particles;

    void ShowEmoji(Emoji emoji);
    virtual void Reset();

protected:
    virtual void Play(const Sprite& sprite);
    virtual bool IsPlaying() const;

private:
    Routine PlayQueue();

    std::optional<Emoji> nextEmoji;
    RoutineHandle playing;
};

}  // namespace Golf::Battle
