/*
 * Builds small reusable shapes out of rings of corners, which it hands to the builder as faces,
 * bands or strips. Boulder and Puffball share one path: an icosahedron, subdivided for the rounder
 * one, whose corners Lump pushes in and out. Crag stacks copies of one uneven outline, and the
 * others are drawn directly from a few fixed proportions.
 */
#include "course/art/Shapes.h"

#include <cmath>

#include "course/art/Paints.h"
#include "engine/core/Random.h"

namespace Golf::Art {
namespace {

using Outlines::AtHeight;
using Outlines::Circle;

// On the unit sphere.
std::vector<Ring> Icosahedron() {
    // Puts both rings on the unit sphere: the radius is 0.894 and the height 0.447, and their
    // squares add up to 0.8 + 0.2 = 1. The lower ring is turned by 36 degrees, half a step, so
    // that the sides form triangles.
    const float height = 1 / std::sqrt(5.0f);
    const Ring upper = AtHeight(Circle(2 * height, 5), height);
    const Ring lower = AtHeight(Circle(2 * height, 5, {}, 36), -height);
    std::vector<Ring> faces;
    for (size_t i = 0; i < 5; ++i) {
        const size_t next = (i + 1) % 5;
        faces.insert(faces.end(), {{Axis::UP, upper[next], upper[i]},
                                   {upper[i], upper[next], lower[i]},
                                   {upper[next], lower[next], lower[i]},
                                   {lower[i], lower[next], Axis::DOWN}});
    }
    return faces;
}

std::vector<Ring> Subdivided(const std::vector<Ring>& faces) {
    std::vector<Ring> finer;
    for (const Ring& face : faces) {
        // Normalizing lifts the midpoints back onto the sphere. Two faces that share an edge get
        // the same midpoint, since the order of the sum does not matter, so no gap opens. Twenty
        // faces become eighty.
        const Vec3 ab = glm::normalize(face[0] + face[1]);
        const Vec3 bc = glm::normalize(face[1] + face[2]);
        const Vec3 ca = glm::normalize(face[2] + face[0]);
        finer.insert(finer.end(), {{face[0], ab, ca}, {face[1], bc, ab}, {face[2], ca, bc}, {ab, bc, ca}});
    }
    return finer;
}

void Lump(MeshBuilder& builder, std::vector<Ring> faces, Vec3 centre, Vec3 radii, float roughness, Color low,
          Color high) {
    // A function of the corner alone, so that the faces that share it stay joined.
    const float shift = glm::dot(centre, Vec3(311, 173, 97)) + radii.x * 541;
    // Stays within 1 - roughness and 1 + roughness, so a Boulder's corners reach 0.88 to 1.12
    // times its radii.
    const auto bulge = [&](Vec3 corner) {
        return 1 + roughness * std::sin(glm::dot(corner, Vec3(23, 41, 67)) + shift);
    };
    const auto turned = builder.At(centre, {0, shift, 0});
    for (Ring& face : faces) {
        // Taken before the corners move, so that it is still a point of the unit shape and the
        // colours do not depend on the size. A face at y 0 is 0.3 of the way to `high`; from about
        // 0.78 up it is all `high`, and below -0.33 all `low`.
        const Vec3 middle = (face[0] + face[1] + face[2]) / 3.0f;
        for (Vec3& corner : face) corner *= radii * bulge(corner);
        builder.FaceTowards(middle, face, Lerp(low, high, Clamp01(middle.y * 0.9f + 0.3f)));
    }
}

}  // namespace

void Boulder(MeshBuilder& builder, Vec3 centre, float radius, Color low, Color high) {
    Lump(builder, Icosahedron(), centre, Vec3(1, 0.8f, 1) * radius, 0.12f, low, high);
}

void Puffball(MeshBuilder& builder, Vec3 centre, float radius, Color low, Color high) {
    Lump(builder, Subdivided(Icosahedron()), centre, Vec3(radius), 0.05f, low, high);
}

// Levels must run from the top down, as each band joins a ring to the one before it, and only the
// first level gets a cap. One jittered outline serves them all, which lines the corners up from
// level to level. The top stays even, so that things can stand on it. Lower levels move by up to
// 0.06 of the first radius, so they need more space than that between them.
void Crag(MeshBuilder& builder, const std::vector<MeshBuilder::Level>& levels, int sides, uint32_t seed) {
    constexpr size_t EVEN_LEVELS = 2;  // the top and its chamfer
    RandomStream random(seed);
    Outline shape = Circle(1, sides, {}, random.Range(0.0f, 360.0f));
    for (Vec2& corner : shape) corner *= random.Range(0.92f, 1.08f);

    Ring above;
    for (size_t i = 0; i < levels.size(); ++i) {
        Outline outline = shape;
        for (Vec2& corner : outline) corner *= levels[i].radius;
        Ring ring = AtHeight(outline, levels[i].y);
        if (i == 0) builder.Flat(outline, levels[i].y, levels[i].color);
        if (i >= EVEN_LEVELS) {
            for (size_t corner = 0; corner < ring.size(); ++corner) {
                // Levels of one height wobble alike, which keeps the ledge between them closed.
                ring[corner].y += 0.06f * levels[0].radius * std::sin(levels[i].y * 37 + corner * 2.3f + seed % 7);
            }
        }
        if (i > 0) builder.Band(above, ring, levels[i].color);
        above = ring;
    }
}

void Shard(MeshBuilder& builder, float radius, float height, Color dark, Color light) {
    // One entry for each of the six sides; a circle with more corners would read past the end.
    constexpr float BRIGHTNESS[] = {0.1f, 0.45f, 0.85f, 1, 0.55f, 0};
    const auto selfLit = builder.With(Finish::SelfLit);
    const Ring foot = AtHeight(Circle(radius * 0.7f, 6), 0);
    const Ring shoulder = AtHeight(Circle(radius, 6), height * 0.68f);
    for (size_t i = 0; i < foot.size(); ++i) {
        const size_t next = (i + 1) % foot.size();
        const Color color = Lerp(dark, light, BRIGHTNESS[i]);
        builder.Face({shoulder[i], shoulder[next], foot[next], foot[i]}, color);
        builder.Face({Axis::UP * height, shoulder[next], shoulder[i]}, Lerp(color, WHITE, 0.38f));
    }
}

void Halo(MeshBuilder& builder, float innerRadius, float outerRadius, float y, Color color) {
    constexpr int SIDES = 18;
    // An opaque colour starts at an alpha of 0.99, while one of 0.4 keeps its own.
    builder.Band(AtHeight(Circle(innerRadius, SIDES), y), AtHeight(Circle(outerRadius, SIDES), y),
                 color.WithAlpha(std::min(color.a, 0.99f)), color.WithAlpha(0));
}

void Squiggle(MeshBuilder& builder, Vec3 centre, Color color) {
    constexpr Vec3 HALF_WIDTH{0, 0, 0.008f};
    Ring far, near;
    for (int i = -4; i <= 4; ++i) {
        const Vec3 point = centre + Vec3(i * 0.02f, 0, 0.012f * std::sin(i * 1.2f));
        far.push_back(point + HALF_WIDTH);
        near.push_back(point - HALF_WIDTH);
    }
    builder.Strip(far, near, color);
}

void Chevron(MeshBuilder& builder, Vec3 centre, float width, Color color) {
    // The outline is one unit wide and 0.6 long, so a width of 0.22 gives a length of 0.132.
    const auto placed = builder.At(centre, {}, width);
    builder.Flat({{0, 0.3f}, {-0.5f, -0.02f}, {-0.5f, -0.3f}, {0, 0.02f}, {0.5f, -0.3f}, {0.5f, -0.02f}}, 0, color);
}

}  // namespace Golf::Art
