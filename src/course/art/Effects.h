#pragma once

#include "course/data/TrackSkinType.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Namespaces.h"

namespace Golf::Art {

enum class Effect {
    // These burst on every Play.
    Puff,          // A bounce or a landing.
    Sparkle,       // A pick-up.
    Splash,        // The ball sinks.
    CrystalBurst,  // The ball dies on a crystal.
    ShieldHit,     // The shield breaks a crystal.
    DoorTouch,
    DoorBurst,  // A door's crystal breaks.
    Confetti,   // The ball is in the hole, or a gift opens.

    // These run from Play until Stop.
    WaterTrail,
    SandTrail,
    SandDust,
    Magnet,
    Vanish,  // The ball is taken a step back.
    Teleport,
    DoorWall,  // Motes along a locked door, 1 wide.
    Twinkle,   // Idle glints around a gift or a key.
};

// Adds a child that holds the effect, stopped.
ParticleSystem& AddEffect(GameObject& parent, Effect effect, Vec3 localPosition = {});

// Plays a bursting effect at a point of the world, on an object of its own that removes itself.
void PlayEffect(Effect effect, Vec3 position);

// Adds what the world's air carries (petals, dust, embers, snow), falling wherever the main camera looks.
void AddWeather(GameObject& parent, TrackSkinType skin);

}  // namespace Golf::Art
