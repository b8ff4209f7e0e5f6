/*
 * Shapes progress with easing curves and finds points on a smooth path. The small functions are
 * "in" curves, which Out and InOut mirror into the other forms, so one formula serves up to three
 * cases of Evaluate.
 */
#include "engine/motion/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Overshoots by a tenth.
constexpr float BACK_PULL = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Back(float t) {
    // Negative until t is about 0.63, which is the pull backwards: at 0.5 it gives about -0.088.
    // Through Out the same dip becomes an overshoot above 1.
    return t * t * ((BACK_PULL + 1) * t - BACK_PULL);
}

float Out(float (*in)(float), float t) {
    // Runs the curve backwards and upside down: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    // Each half is the curve at half size: with Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// A fall and three hops, each a quarter as high as the one before.
float Bounce(float t) {
    // The pieces are 1, 1, 0.5 and 0.25 wide, 2.75 together, and meet at height 1.
    const float x = t * 2.75f;
    if (x < 1) return Quad(x);
    if (x < 2) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Pins both ends exactly. OutElastic, for one, would otherwise finish slightly off 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::OutQuart: return 1 - Quad(Quad(1 - t));
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * PI / ELASTIC_PERIOD);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

Vec3 PointOnPath(std::span<const Vec3> path, float t) {
    if (path.size() < 2) return path.empty() ? Vec3(0) : path.front();
    const int last = static_cast<int>(path.size()) - 1;
    const float along = Clamp01(t) * static_cast<float>(last);
    // At t = 1 this stays on the last piece with u = 1. With five points, 0.6 gives 2.4 along:
    // piece 2, u = 0.4.
    const int piece = std::min(static_cast<int>(along), last - 1);
    const float u = along - static_cast<float>(piece);

    // Catmull-Rom, with the path continued straight beyond its ends.
    const Vec3 b = path[piece], c = path[piece + 1];
    // With two points these made-up neighbours reduce the curve to a straight line.
    const Vec3 a = piece > 0 ? path[piece - 1] : 2.0f * b - c;
    const Vec3 d = piece + 1 < last ? path[piece + 2] : 2.0f * c - b;
    return b + 0.5f * u * (c - a + u * (2.0f * a - 5.0f * b + 4.0f * c - d + u * (3.0f * (b - c) + d - a)));
}

}  // namespace Engine
