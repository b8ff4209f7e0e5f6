#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

// How particles are born, move and fade. Lengths are world units, times seconds.
struct ParticleStyle {
    struct Range {
        float min = 0;
        float max = min;
    };

    // The slots of the sprite sheet; each particle takes one. An empty name shows nothing.
    std::vector<std::string> sprites{};
    std::vector<Color> colors{Color{1, 1, 1, 1}};  // Each particle takes one.

    int burst = 0;   // Born at once on Play.
    float rate = 0;  // Born every second until Stop. With no rate the system ends with its burst.
    Range lifetime{0.5f};

    Vec3 area{};       // The size of the box in which they are born.
    float radius = 0;  // They are born this far out along their direction.
    Range speed{};
    Range elevation{0, 90};  // Of the direction, in degrees above the level; its heading is random.
    Vec3 drift{};            // Added to every velocity.
    float gravity = 0;
    float drag = 0;  // The rate at which speed decays, per second.

    Range size{0.1f};
    float endScale = 1;    // Of the size, at the end of life.
    Range spin{};          // Degrees a second, either way round. Without it a particle stays upright.
    float popIn = 0.1f;    // The share of its life in which it grows from nothing.
    float fadeOut = 0.4f;  // The share of its life in which it fades.
    float fadeIn = 0;
    bool liesFlat = false;        // On the ground plane instead of facing the camera.
    bool followsEmitter = false;  // Moves and scales with the object instead of staying where it was born.
};

// Emits sprites. Play, Pause, Stop and Clear also reach the systems of the object's descendants.
//
// A particle's state is a function of its age, so nothing is simulated in frames that are not drawn, and nothing is
// taken from the game's random numbers.
class ParticleSystem : public Renderer {
public:
    ParticleStyle style;
    bool playOnEnable = false;

    ParticleSystem() : Renderer(Material::TRANSLUCENT_QUEUE) {}

    // Starts to emit, or resumes after Pause. A burst repeats on every call.
    void Play();
    // Stops emitting until the next Play; the living particles run out.
    void Pause();
    // Stops emitting; the living particles run out.
    void Stop();
    // Removes the living particles.
    void Clear();

    // True while it emits, or until the last particle of its burst has gone.
    bool isPlaying() const;
    bool isPaused() const { return state == State::Paused; }
    bool isStopped() const { return !isPlaying() && !isPaused(); }

    void Submit(DrawList& list) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    struct Particle {
        double birth;
        Vec3 origin;
        uint64_t seed;
    };

    void SetState(State next);
    void Emit();
    void Submit(DrawList& list, const Particle& particle) const;

    State state = State::Stopped;
    double playTime = 0;
    double emittedUntil = 0;
    bool isBurstDue = false;
    Vec3 lastOrigin;
    std::vector<Particle> particles;
};

// Makes a child of `parent` that emits in `style`.
ParticleSystem& AddParticles(GameObject& parent, std::string name, ParticleStyle style, Vec3 localPosition = {});

}  // namespace Engine
