#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

struct RaycastHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class QueryTriggers { Ignore, Include };

// The run's physics world. Queries never find a ball; rays and sweeps also ignore triggers and whatever they start in.
namespace Physics {

inline constexpr float GRAVITY = 9.81f;

// For the frame loop. Simulates one fixed step and then sends its contact notices.
void Step();
// Shows the balls at this fraction of the way from the previous step to the last one.
void Interpolate(float fraction);

// Every pair of layers, and of colliders, collides until it is switched off here. This holds for triggers too.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = ALL_LAYERS);
// The first thing that a sphere would meet on its way; `distance` is how far its centre gets.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     LayerMask layers = ALL_LAYERS);
// A sphere cast of the ball itself, which also finds the floor that it lies on.
std::optional<RaycastHit> SweepTest(const Rigidbody& ball, Vec3 direction, float maxDistance);

std::vector<Handle<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers = ALL_LAYERS);
std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = ALL_LAYERS,
                                            QueryTriggers triggers = QueryTriggers::Ignore);

}  // namespace Physics
}  // namespace Engine
