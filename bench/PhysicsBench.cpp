#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"

namespace {

using namespace Engine;

constexpr float RADIUS = 0.06f;
constexpr int SECTIONS = 14;

Collider& AddBox(Vec3 center, Vec3 size, PhysicsMaterial material) {
    auto& box = GameObject::Create("Box").AddComponent<BoxCollider>(size, center);
    box.material = material;
    return box;
}

// A walled lane of 60 colliders, among them coins and two bumpers, and its ball.
Rigidbody& BuildLane() {
    for (int section = 0; section < SECTIONS; ++section) {
        const auto z = static_cast<float>(section);
        AddBox({0, -0.25f, z}, {1.6f, 0.5f, 1}, PhysicsMaterial::Ground());
        for (const float x : {-0.75f, 0.75f}) AddBox({x, 0.1f, z}, {0.1f, 0.2f, 1}, PhysicsMaterial::Wall());
        AddBox({0, 0.1f, z}, Vec3(0.16f), {}).SetIsTrigger(true);
    }
    for (const float z : {-0.5f, SECTIONS - 0.5f}) AddBox({0, 0.1f, z}, {1.6f, 0.2f, 0.1f}, PhysicsMaterial::Wall());
    for (const Vec3& center : {Vec3(0.3f, 0, 4), Vec3(-0.3f, 0, 9)}) {
        GameObject::Create("Post").AddComponent<CylinderCollider>(0.16f, 1, center).material = PhysicsMaterial::Wall();
    }
    GameObject& ball = GameObject::Create("Ball");
    ball.AddComponent<SphereCollider>(RADIUS);
    return ball.AddComponent<Rigidbody>();
}

// Random shots, each simulated for as long as the ball moves.
void Shots(benchmark::State& state) {
    const Runtime runtime({.dataFolder = std::filesystem::temp_directory_path(), .isSimulated = true});
    Rigidbody& ball = BuildLane();
    RandomStream random(1);
    double simulated = 0;
    for (auto _ : state) {
        ball.SetPosition({0, RADIUS, random.Range(0.f, SECTIONS - 1.f)});
        ball.SetVelocity(YawToDirection(random.Range(0.f, 360.f)) * random.Range(2.f, 20.f));
        for (; !ball.IsSleeping(); simulated += Time::FIXED_DELTA_TIME) Physics::Step();
    }
    state.counters["simulated_seconds"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(Shots)->Unit(benchmark::kMicrosecond);

void RestingStep(benchmark::State& state) {
    const Runtime runtime({.dataFolder = std::filesystem::temp_directory_path(), .isSimulated = true});
    BuildLane().SetPosition({0.3f, RADIUS, 1});
    for (auto _ : state) Physics::Step();
}
BENCHMARK(RestingStep);

}  // namespace
