#pragma once

#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Outline.h"

namespace Engine {

// Collects flat-shaded, coloured shapes into a Mesh. Opaque faces show only from their front.
//
//     auto tilted = builder.At({0, 0.1f, 0}, {30, 0, 0});   // Holds until `tilted` goes out of scope.
//     builder.Box({}, {0.2f, 0.1f, 0.2f}, WOOD, 0.02f);
class MeshBuilder {
    struct Pen {
        Vec3 position;
        Quat rotation;
        float scale = 1;
        Finish finish = Finish::Lit;
    };

public:
    // Undoes an At or a With when it ends.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(MeshBuilder& builder, const Pen& next) : builder(builder), before(builder.pen) {
            builder.pen = next;
        }
        ~Scope() { builder.pen = before; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        MeshBuilder& builder;
        Pen before;
    };

    // One level of a lathe or a loft. `color` paints the band that ends at this level.
    struct Level {
        float radius;  // For a loft: the distance outwards from the outline.
        float y;
        Color color;
    };

    // Moves, turns (Euler degrees) and scales what follows, within the present placement.
    Scope At(Vec3 position, Vec3 euler = {}, float scale = 1);
    Scope With(Finish finish);

    // A convex polygon, clockwise from the front.
    void Face(const Ring& corners, Color color);
    void Face(const Ring& corners, const std::vector<Color>& colors);
    // A convex polygon in either order, whose front is the side that `outward` points to.
    void FaceTowards(Vec3 outward, Ring corners, Color color);
    // A convex polygon that shows from both sides.
    void Sheet(const Ring& corners, Color color);
    // Fills any outline at height `y`, facing up.
    void Flat(const Outline& outline, float y, Color color);

    // Joins two counter-clockwise rings of equal length. It faces outwards when `from` is the upper ring, and up when
    // it is the inner one. With `toColor` it is a gradient.
    void Band(const Ring& from, const Ring& to, Color color, std::optional<Color> toColor = {});
    // The same for two open rows: it faces the viewer who sees them run left to right with `from` on top.
    void Strip(const Ring& from, const Ring& to, Color color, std::optional<Color> toColor = {});

    // Stands on `base`, the centre of its underside. The chamfer cuts the top edges and takes the top's colour.
    void Box(Vec3 base, Vec3 size, Color color, float chamfer = 0, std::optional<Color> top = {});
    // An outline extruded between two heights, closed at both.
    void Prism(const Outline& outline, float bottom, float top, Color color, std::optional<Color> topColor = {});
    // Copies of an outline, grown by each level's radius, joined from the top level down and closed at both ends.
    void Loft(const Outline& outline, const std::vector<Level>& levels);
    // A profile, from the top down, turned about the upright through `base` and closed at both ends.
    void Lathe(Vec3 base, const std::vector<Level>& levels, int sides = 8, float turn = 0);
    // Smoothly shaded.
    void Sphere(Vec3 centre, float radius, Color color, int sides = 16);
    // Another mesh, with its own finishes.
    void Add(const Mesh& mesh);

    // Hands over what was collected, and leaves the builder empty.
    MeshPtr Build();
    Mesh::Geometry TakeGeometry();

private:
    Mesh::Vertex Placed(Mesh::Vertex vertex) const;
    Mesh::Triangles& GroupFor(bool isTranslucent);
    void Join(const Ring& from, const Ring& to, size_t quads, Color color, Color toColor);
    void Stack(const std::vector<Outline>& outlines, const std::vector<Level>& levels);

    Pen pen;
    Mesh::Geometry geometry;
};

}  // namespace Engine
