/*
 * Draws sprites whose motion is worked out from age and a seed instead of being stepped frame by
 * frame. Play, Pause and Stop only change states; births happen in Emit, which Submit runs first
 * and which catches up on the time since the last draw. A particle stores just its birth time,
 * origin and seed. Submit restarts a random stream from that seed, so the same picks in the same
 * order give the same particle in every frame.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {
namespace {

float Pick(RandomStream& random, ParticleStyle::Range range) {
    return random.Range(range.min, range.max);
}

template <class T>
const T& Pick(RandomStream& random, const std::vector<T>& choices) {
    // `choices` must not be empty; Submit returns early when a style has no sprites or colours.
    return choices[random.Range(0, static_cast<int>(choices.size()))];
}

// From the emitter, `age` seconds after birth.
Vec3 Travel(RandomStream& random, const ParticleStyle& style, float age, Quat emitterRotation) {
    const Vec3 birthplace = style.area * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
    const Vec3 direction = Euler({-Pick(random, style.elevation), random.Range(0.0f, 360.0f), 0}) * Axis::FORWARD;
    // Speed decays as exp(-drag * t) and this is its integral: with drag 2, one second carries a
    // particle as far as 0.43 seconds at full speed. Without drag the formula would divide by
    // zero.
    const float coasted = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
    // Only the birthplace turns with the emitter; direction, drift and gravity keep to the world's
    // axes.
    return emitterRotation * birthplace + direction * (style.radius + Pick(random, style.speed) * coasted) +
           style.drift * age + Axis::DOWN * (style.gravity * age * age / 2);
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) {
        system->SetState(State::Playing);
    }
}

void ParticleSystem::Pause() {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) {
        system->SetState(State::Paused);
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) {
        system->SetState(State::Stopped);
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) {
        system->particles.clear();
        // Cancels a burst that Play has asked for but no draw has emitted yet. The state stays, so
        // a rate goes on emitting.
        system->isBurstDue = false;
    }
}

bool ParticleSystem::isPlaying() const {
    // The state stays Playing after a burst has run out, so the end is told from the clock, by the
    // longest possible lifetime.
    return state == State::Playing && (style.rate > 0 || Time::lookTime() < playTime + style.lifetime.max);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) SetState(State::Playing);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    state = State::Stopped;
    isBurstDue = false;
    particles.clear();
}

void ParticleSystem::SetState(State next) {
    if (next == State::Playing) {
        playTime = Time::lookTime();
        isBurstDue = true;
        // Restarting the clock and origin keeps the idle time from being filled with births. A
        // system that already plays keeps both, so its steady stream runs on unbroken.
        if (state != State::Playing) {
            emittedUntil = playTime;
            lastOrigin = transform().position();
        }
    }
    state = next;
}

void ParticleSystem::Emit() {
    const double now = Time::lookTime();
    const Vec3 origin = transform().position();
    for (int i = 0; isBurstDue && i < style.burst; ++i) {
        particles.push_back({playTime, origin, Random::Cosmetic().Bits()});
    }
    isBurstDue = false;

    if (state == State::Playing && style.rate > 0) {
        // Births older than the longest lifetime would be dead by now, so a long gap between draws
        // costs no more than one lifetime's worth.
        const double since = std::max(emittedUntil, now - style.lifetime.max);
        // At rate 10 with 0.25 seconds to fill, births fall at 0.1 and 0.2, with shares 0.4 and
        // 0.8; the odd 0.05 carries over to the next draw.
        for (emittedUntil = since; emittedUntil + 1 / style.rate <= now;) {
            emittedUntil += 1 / style.rate;
            // Spread along the way, so that a fast emitter leaves a line rather than clumps.
            const auto share = static_cast<float>((emittedUntil - since) / (now - since));
            particles.push_back({emittedUntil, Lerp(lastOrigin, origin, share), Random::Cosmetic().Bits()});
        }
    }
    lastOrigin = origin;
    // The actual lifetime is known only from the seed, so this waits for the longest one; the
    // drawing step skips those that die sooner.
    std::erase_if(particles, [&](const Particle& particle) { return particle.birth + style.lifetime.max < now; });
}

void ParticleSystem::Submit(DrawList& list) {
    Emit();
    if (style.sprites.empty() || style.colors.empty()) return;
    for (const Particle& particle : particles) Submit(list, particle);
}

void ParticleSystem::Submit(DrawList& list, const Particle& particle) const {
    // Adding, removing or reordering picks below changes the look of every seed. Picks that depend
    // on a condition must rest on values that stay the same through a particle's life.
    RandomStream random(particle.seed);
    const auto age = static_cast<float>(Time::lookTime() - particle.birth);
    const float life = age / Pick(random, style.lifetime);
    if (life >= 1) return;

    const float scale = transform().lossyScale().y;
    const Vec3 origin = style.followsEmitter ? transform().position() : particle.origin;
    const Vec3 centre = origin + Travel(random, style, age, transform().rotation()) * scale;

    // With popIn 0.1, a particle at 0.05 of its life has half its size; zero means full size from
    // birth.
    const float grown = style.popIn > 0 ? Clamp01(life / style.popIn) : 1;
    const float size = Pick(random, style.size) * scale * grown * Lerp(1.0f, style.endScale, life);
    const float spin = Pick(random, style.spin) * DEG_TO_RAD * (random.Value() < 0.5f ? -1.0f : 1.0f);
    const float angle = spin == 0 ? 0 : random.Range(0.0f, 2 * PI) + spin * age;
    const Vec3 right = (style.liesFlat ? Axis::RIGHT : list.view().right()) * size;
    const Vec3 up = (style.liesFlat ? Axis::FORWARD : list.view().up()) * size;

    Color color = Pick(random, style.colors) * material.color;
    if (style.fadeIn > 0) color.a *= Clamp01(life / style.fadeIn);
    if (style.fadeOut > 0) color.a *= Clamp01((1 - life) / style.fadeOut);
    // Turns both edges by the same angle within their plane, so the quad stays a rectangle.
    const SpriteQuad quad{centre, right * std::cos(angle) + up * std::sin(angle),
                          up * std::cos(angle) - right * std::sin(angle), color};
    list.AddSprite(Pick(random, style.sprites), quad, material.renderQueue);
}

ParticleSystem& AddParticles(GameObject& parent, std::string name, ParticleStyle style, Vec3 localPosition) {
    GameObject& child = parent.AddChild(std::move(name));
    child.transform().SetLocalPosition(localPosition);
    auto& system = child.AddComponent<ParticleSystem>();
    // The style arrives after the component is made, and playOnEnable is left false, so the caller
    // starts it with Play.
    system.style = std::move(style);
    return system;
}

}  // namespace Engine
