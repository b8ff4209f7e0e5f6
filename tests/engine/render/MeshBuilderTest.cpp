/*
 * Checks that the mesh builder makes closed solids, places nested shapes and fills outlines. The
 * solids are judged by one number, the volume summed over their triangles, which comes out wrong
 * for a gap or a turned face. Placements are judged by the bounds of the finished geometry, and
 * outlines by their area.
 */
#include "engine/render/MeshBuilder.h"

#include "support/Near.h"

namespace Engine {
namespace {

using Testing::IsNear;

// Negative for a solid that is inside out, and off for one with a hole or a face turned the wrong way.
float Volume(const Mesh::Triangles& triangles) {
    // For a closed solid the sum is the same from any point. This one lies off the planes of the
    // solids below, because a missing face in a plane through the point would add nothing and go
    // unnoticed.
    constexpr Vec3 APEX{7, -3, 5};
    float volume = 0;
    for (size_t i = 0; i < triangles.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return triangles.vertices[triangles.indices[i + k]].position - APEX; };
        // Adds the signed volume of the tetrahedron between the triangle and APEX; parts outside
        // the solid cancel out.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards) {
    // An area of 3 and a height of 2 make 6; the points run clockwise, and the prism must still
    // face outwards.
    const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        Mesh::Recipe recipe;
        float volume;
    } cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({1, 2, 3}, {1, 2, 3}, {});
         },
         6},
        {"box chamfered to a point",
         [](MeshBuilder& b) {
             // The chamfer of 1 uses up the whole height and half of each side, leaving a pyramid
             // of 4 * 1 / 3.
             b.Box({}, {2, 1, 2}, {}, 1);
         },
         4.0f / 3},
        {"concave prism", [&](MeshBuilder& b) { b.Prism(clockwiseL, 0, 2, {}); }, 6},
        {"pyramid",
         [](MeshBuilder& b) {
             // Four sides around a radius of 1 give a square base of area 2, so the volume is 2 *
             // 3 / 3 = 2.
             b.Lathe({}, {{0, 3, {}}, {1, 0, {}}}, 4);
         },
         2},
        {"sphere", [](MeshBuilder& b) { b.Sphere({}, 0.5f, {}, 64); }, PI / 6},
    };
    for (const auto& [name, recipe, volume] : cases) {
        EXPECT_NEAR(Volume(Mesh::Lazy(recipe)->geometry().casters), volume, 0.01f) << name;
    }
}

TEST(MeshBuilder, PlacementsNestAndEndWithTheirScope) {
    MeshBuilder builder;
    {
        // Both placements need a name, since each lasts only as long as its object.
        const auto outer = builder.At({10, 0, 0}, {0, 90, 0}, 2);
        // The step of 1 along z is doubled and turned by the outer placement, so the box stands at
        // x = 12, is 2 wide and reaches 13.
        const auto inner = builder.At({0, 0, 1});
        builder.Box({}, {1, 1, 1}, {});
    }
    builder.Box({}, {1, 1, 1}, {});

    const Mesh::Geometry geometry = builder.TakeGeometry();
    // The left edge of -0.5 belongs to the second box, which is back at the origin in its own
    // size.
    EXPECT_THAT(geometry.min, IsNear(Vec3(-0.5f, 0, -1)));
    EXPECT_THAT(geometry.max, IsNear(Vec3(13, 2, 1)));
}

TEST(MeshBuilder, FillsAnOutlineWithRepeatedAndCollinearPoints) {
    const Outline square{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}, {0, 0}};
    float area = 0;
    for (const auto& [a, b, c] : Outlines::Triangulate(square))
        area += glm::cross(Vec3(b - a, 0), Vec3(c - a, 0)).z / 2;
    EXPECT_FLOAT_EQ(area, 4);
}

}  // namespace
}  // namespace Engine
