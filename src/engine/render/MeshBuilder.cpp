/*
 * Turns shapes into triangles, sorted into casters, decals and translucent faces. The flat-sided
 * shapes all come down to Face, which gives a polygon's corners one shared normal, while Sphere
 * and Add write their vertices directly. Each vertex passes through Placed, so the pen at that
 * moment decides where it lands. TakeGeometry measures the surrounding box last and empties the
 * builder.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {
namespace {

// Not of unit length; zero for a polygon without area.
Vec3 FrontOf(const Ring& corners) {
    Vec3 sum;
    // Summing the whole fan keeps the normal usable when some corners coincide, as they do where a
    // lathe level has radius 0.
    for (size_t i = 2; i < corners.size(); ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

Ring Reversed(Ring ring) {
    std::ranges::reverse(ring);
    return ring;
}

}  // namespace

MeshBuilder::Scope MeshBuilder::At(Vec3 position, Vec3 euler, float scale) {
    // The new placement is measured in the present one: with the pen at x = 1 and scale 2,
    // unturned, a move of 1 along x lands at 1 + 1 * 2 = 3.
    return Scope(*this, {pen.position + pen.rotation * (position * pen.scale), pen.rotation * Euler(euler),
                         pen.scale * scale, pen.finish});
}

MeshBuilder::Scope MeshBuilder::With(Finish finish) {
    return Scope(*this, {pen.position, pen.rotation, pen.scale, finish});
}

void MeshBuilder::Face(const Ring& corners, Color color) {
    Face(corners, std::vector(corners.size(), color));
}

void MeshBuilder::Face(const Ring& corners, const std::vector<Color>& colors) {
    const Vec3 front = FrontOf(corners);
    // Normalizing a zero vector would put NaN into the normals.
    if (SqrLength(front) == 0) return;
    // One corner with alpha below 1 makes the whole face translucent, since its triangles must
    // stay within one group.
    Mesh::Triangles& group = GroupFor(std::ranges::any_of(colors, [](Color color) { return color.a < 1; }));
    const auto first = static_cast<uint32_t>(group.vertices.size());
    for (uint32_t i = 0; i < corners.size(); ++i) {
        group.vertices.push_back(Placed({corners[i], glm::normalize(front), colors[i], pen.finish}));
        // Drops the empty fan triangle where neighbouring corners coincide, so a quad that ends in
        // a cone's tip yields one triangle, not two.
        const bool hasArea = i >= 2 && corners[i] != corners[i - 1] && corners[i - 1] != corners[0];
        if (hasArea) group.indices.insert(group.indices.end(), {first, first + i - 1, first + i});
    }
}

void MeshBuilder::FaceTowards(Vec3 outward, Ring corners, Color color) {
    Face(glm::dot(FrontOf(corners), outward) < 0 ? Reversed(corners) : corners, color);
}

void MeshBuilder::Sheet(const Ring& corners, Color color) {
    Face(corners, color);
    // Translucent faces already show from both sides, so a second one would blend the colour
    // twice.
    if (color.a >= 1) Face(Reversed(corners), color);
}

void MeshBuilder::Flat(const Outline& outline, float y, Color color) {
    // Triangulate returns counter-clockwise triangles, which would face down at a height;
    // reversing them makes them face up.
    for (const auto& [a, b, c] : Outlines::Triangulate(outline)) Face(Outlines::AtHeight({c, b, a}, y), color);
}

void MeshBuilder::Band(const Ring& from, const Ring& to, Color color, std::optional<Color> toColor) {
    Join(from, to, from.size(), color, toColor.value_or(color));
}

void MeshBuilder::Strip(const Ring& from, const Ring& to, Color color, std::optional<Color> toColor) {
    // An empty row must stop here, because size() - 1 would wrap to a huge count.
    if (!from.empty()) Join(from, to, from.size() - 1, color, toColor.value_or(color));
}

void MeshBuilder::Join(const Ring& from, const Ring& to, size_t quads, Color color, Color toColor) {
    const std::vector colors{color, color, toColor, toColor};
    for (size_t i = 0; i < quads; ++i) {
        // The wrap closes a Band by joining its last corner to its first. Strip asks for one quad
        // fewer and never reaches it.
        const size_t next = (i + 1) % from.size();
        Face({from[i], from[next], to[next], to[i]}, colors);
    }
}

void MeshBuilder::Box(Vec3 base, Vec3 size, Color color, float chamfer, std::optional<Color> top) {
    // Has to be a named variable: the scope holds the placement until the function returns.
    const auto placed = At(base);
    const Color topColor = top.value_or(color);
    // With a height of 0.5 and a chamfer of 0.1, the levels are 0.5 (pulled in by 0.1), 0.4 and 0.
    // Without a chamfer the first two coincide, and Face drops the empty band between them.
    Loft(Outlines::Rectangle({size.x, size.z}),
         {{-chamfer, size.y, topColor}, {0, size.y - chamfer, topColor}, {0, 0, color}});
}

void MeshBuilder::Prism(const Outline& outline, float bottom, float top, Color color, std::optional<Color> topColor) {
    Loft(outline, {{0, top, topColor.value_or(color)}, {0, bottom, color}});
}

void MeshBuilder::Loft(const Outline& outline, const std::vector<Level>& levels) {
    // Offset grows an outline outwards only when it runs counter-clockwise, and Band needs the
    // same order to face outwards.
    const Outline shape = Outlines::CounterClockwise(outline);
    std::vector<Outline> outlines;
    for (const Level& level : levels) outlines.push_back(Outlines::Offset(shape, level.radius));
    Stack(outlines, levels);
}

void MeshBuilder::Lathe(Vec3 base, const std::vector<Level>& levels, int sides, float turn) {
    const auto placed = At(base);
    std::vector<Outline> outlines;
    for (const Level& level : levels) outlines.push_back(Outlines::Circle(level.radius, sides, {}, turn));
    Stack(outlines, levels);
}

void MeshBuilder::Stack(const std::vector<Outline>& outlines, const std::vector<Level>& levels) {
    // Needs at least one level, and outlines of equal length, since Band pairs their corners by
    // index.
    Flat(outlines.front(), levels.front().y, levels.front().color);
    for (size_t i = 1; i < levels.size(); ++i) {
        Band(Outlines::AtHeight(outlines[i - 1], levels[i - 1].y), Outlines::AtHeight(outlines[i], levels[i].y),
             levels[i].color);
    }
    // The triangles keep their order here, unlike in Flat, so this end faces down.
    for (const auto& [a, b, c] : Outlines::Triangulate(outlines.back())) {
        Face(Outlines::AtHeight({a, b, c}, levels.back().y), levels.back().color);
    }
}

void MeshBuilder::Sphere(Vec3 centre, float radius, Color color, int sides) {
    Mesh::Triangles& group = GroupFor(color.a < 1);
    const auto columns = static_cast<uint32_t>(sides);
    const uint32_t rows = columns / 2;
    // Each row is a full ring, poles included: 16 sides give 9 rings of 16 vertices. Neighbouring
    // triangles share them, and the normals point away from the centre, hence the smooth shading.
    for (uint32_t row = 0; row <= rows; ++row) {
        const float fromPole = PI * row / rows;
        const auto first = static_cast<uint32_t>(group.vertices.size());
        for (const Vec3& normal : Outlines::AtHeight(Outlines::Circle(std::sin(fromPole), sides), std::cos(fromPole))) {
            group.vertices.push_back(Placed({centre + normal * radius, normal, color, pen.finish}));
        }
        for (uint32_t i = 0; row > 0 && i < columns; ++i) {
            const uint32_t left = first + i;
            const uint32_t right = first + (i + 1) % columns;
            // A ring at a pole is a single point, so the first and last bands need one triangle
            // per column; the second would be empty.
            if (row > 1) group.indices.insert(group.indices.end(), {left - columns, right - columns, right});
            if (row < rows) group.indices.insert(group.indices.end(), {left - columns, right, left});
        }
    }
}

void MeshBuilder::Add(const Mesh& mesh) {
    for (const auto group : {&Mesh::Geometry::casters, &Mesh::Geometry::decals, &Mesh::Geometry::translucent}) {
        const Mesh::Triangles& from = mesh.geometry().*group;
        Mesh::Triangles& to = geometry.*group;
        const auto first = static_cast<uint32_t>(to.vertices.size());
        for (const Mesh::Vertex& vertex : from.vertices) to.vertices.push_back(Placed(vertex));
        // Indices count from the start of their group: with 10 vertices already there, index 0
        // becomes 10.
        for (const uint32_t index : from.indices) to.indices.push_back(first + index);
    }
}

MeshPtr MeshBuilder::Build() {
    return std::make_shared<const Mesh>(TakeGeometry());
}

Mesh::Geometry MeshBuilder::TakeGeometry() {
    // The box starts inside out, so the first vertex sets both corners. With no vertices min stays
    // above max, and the default box is kept.
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const Mesh::Triangles* group : {&geometry.casters, &geometry.decals, &geometry.translucent}) {
        for (const Mesh::Vertex& vertex : group->vertices) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
    }
    if (min.x <= max.x) {
        geometry.min = min;
        geometry.max = max;
    }
    return std::exchange(geometry, {});
}

Mesh::Vertex MeshBuilder::Placed(Mesh::Vertex vertex) const {
    vertex.position = pen.position + pen.rotation * (vertex.position * pen.scale);
    // The scale is the same along every axis, so it cannot tilt a normal; turning it is enough.
    vertex.normal = pen.rotation * vertex.normal;
    return vertex;
}

Mesh::Triangles& MeshBuilder::GroupFor(bool isTranslucent) {
    // Translucency wins over the finish: a see-through decal goes with the translucent faces.
    if (isTranslucent) return geometry.translucent;
    return pen.finish == Finish::Decal ? geometry.decals : geometry.casters;
}

}  // namespace Engine
