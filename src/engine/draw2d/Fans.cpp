/*
 * Computes outlines as points that run clockwise from the top, with y pointing up. Both functions
 * turn a share of a full turn into a direction through Clockwise, where 0 is up and 0.25 is right.
 */
#include "engine/draw2d/Fans.h"

#include <cmath>

namespace Engine::Fans {
namespace {

constexpr float TURN = 2 * PI;
constexpr int CORNER_SEGMENTS = 6;

Vec2 Clockwise(float share) {
    return {std::sin(share * TURN), std::cos(share * TURN)};
}

}  // namespace

std::vector<Vec2> Rounded(const Rect& rect, float radius) {
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    const Rect centres = rect.Inset(Insets::All(radius));
    std::vector<Vec2> points;
    float share = 0;
    // Four arcs of seven points and the closing one make 29; the straight sides arise between
    // arcs.
    for (const Vec2& corner : {Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}}) {
        for (int i = 0; i <= CORNER_SEGMENTS; ++i) {
            points.push_back(centres.At(corner) + Clockwise(share + 0.25f * i / CORNER_SEGMENTS) * radius);
        }
        share += 0.25f;
    }
    points.push_back(points.front());
    return points;
}

std::vector<Vec2> Sweep(const Rect& rect, float share) {
    const auto onEdge = [&](float at) {
        const Vec2 direction = Clockwise(at);
        // Dividing by the longer component pushes the direction out to the edge: 0.125 lands
        // exactly on the top right corner.
        return rect.At(Vec2{0.5f, 0.5f} + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    std::vector<Vec2> points{onEdge(0)};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < share) points.push_back(onEdge(corner));
    }
    points.push_back(onEdge(share));
    return points;
}

}  // namespace Engine::Fans
