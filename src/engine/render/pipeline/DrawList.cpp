/*
 * Gathers what one frame draws. Begin sets the view that culling, facing and distances depend on,
 * so it comes before anything is added. Opaque instances are kept as pointers, while blended
 * geometry is written in world space into shared vertex and index arrays, where CloseShape turns
 * each new stretch of indices into a shape to sort.
 */
#include "engine/render/pipeline/DrawList.h"

namespace Engine {
namespace {

constexpr Vec2 NO_UV{0, 0};
constexpr float SEE_THROUGH_ALPHA = 0.35f;

// A stretch of a quad's side, 0..1, and where in the picture it starts.
struct Stretch {
    float from;
    float to;
    float picture;
};

// Sprites share an atlas and cannot repeat by themselves, so a slid picture is cut where it wraps.
std::array<Stretch, 2> CutAtWrap(float offset) {
    const float start = Repeat(offset, 1);
    // A start of 0.25 gives 0 to 0.75 showing the picture from 0.25, then 0.75 to 1 showing it
    // from 0. A start of 0 leaves the second stretch empty, and AddSprite skips it.
    return {{{0, 1 - start, start}, {1 - start, 1, 0}}};
}

}  // namespace

void DrawList::Begin(const View& view) {
    seenFrom = view;
    solids.clear();
    blendedVertices.clear();
    blendedIndices.clear();
    blendedShapes.clear();
    labels.clear();
}

void DrawList::AddMesh(MeshInstance& instance) {
    if (instance.min == instance.max) return;
    const Material& material = instance.material;
    const bool isSolid = material.renderQueue < Material::TRANSLUCENT_QUEUE && material.color.a >= 1;
    if (isSolid) solids.push_back(&instance);
    if (material.color.a <= 0 || !seenFrom.Sees(instance.min, instance.max)) return;

    const Mesh::Geometry& geometry = instance.mesh->geometry();
    Color tint = material.color;
    if (material.renderQueue == Material::SEE_THROUGH_QUEUE) tint.a *= SEE_THROUGH_ALPHA;
    const size_t firstIndex = blendedIndices.size();
    // A solid instance blends only its translucent triangles. Any other blends its casters and
    // decals too, without their back faces, which would show through the front ones.
    if (!isSolid) {
        AddBlended(instance, geometry.decals, tint, false);
        AddBlended(instance, geometry.casters, tint, false);
    }
    AddBlended(instance, geometry.translucent, tint, true);
    CloseShape(firstIndex, material.renderQueue, (instance.min + instance.max) / 2.0f);
}

void DrawList::AddBlended(const MeshInstance& instance, const Mesh::Triangles& triangles, Color tint, bool isTwoSided) {
    const auto first = static_cast<uint32_t>(blendedVertices.size());
    for (const Mesh::Vertex& vertex : triangles.vertices) {
        blendedVertices.push_back({instance.world * Vec4(vertex.position, 1), NO_UV, Pack(vertex.color * tint)});
    }
    // A vector times a matrix uses the transpose, so the view direction is brought into the mesh's
    // space once instead of turning every normal.
    const Vec3 localForward = seenFrom.forward() * glm::mat3(instance.world);
    for (size_t i = 0; i < triangles.indices.size(); i += 3) {
        const uint32_t* corners = &triangles.indices[i];
        // The first corner's normal speaks for the whole triangle. A dropped triangle's vertices
        // stay in the list, with no index pointing at them.
        if (!isTwoSided && glm::dot(triangles.vertices[corners[0]].normal, localForward) > 0) continue;
        blendedIndices.insert(blendedIndices.end(), {first + corners[0], first + corners[1], first + corners[2]});
    }
}

void DrawList::AddSprite(std::string_view name, const SpriteQuad& quad, int queue) {
    // Half the box around the quad: sides (2, 0, 0) and (0, 1, 0) reach (1, 0.5, 0) from the
    // centre.
    const Vec3 reach = (glm::abs(quad.across) + glm::abs(quad.upwards)) / 2.0f;
    if (name.empty() || quad.color.a <= 0 || reach == Vec3(0)) return;
    if (!seenFrom.Sees(quad.centre - reach, quad.centre + reach)) return;

    for (const Stretch& x : CutAtWrap(quad.pictureOffset.x)) {
        for (const Stretch& y : CutAtWrap(quad.pictureOffset.y)) {
            if (x.from == x.to || y.from == y.to) continue;
            const auto corner = [&](float u, float v) {
                // `u` and `v` run over the whole quad, so each piece keeps its place while its uv
                // starts anew. With the cut at 0.75, `u` = 0.75 reads 1 at the end of the first
                // piece and 0 at the start of the second.
                return BlendedVertex{quad.centre + quad.across * (u - 0.5f) + quad.upwards * (v - 0.5f),
                                     {x.picture + u - x.from, y.picture + v - y.from},
                                     Pack(quad.color)};
            };
            // Pieces sort by the whole quad's centre, so they share one distance.
            AddCorners({corner(x.from, y.from), corner(x.from, y.to), corner(x.to, y.to), corner(x.to, y.from)}, queue,
                       quad.centre);
            // AddCorners adds six indices each time, so the last shape is surely the one just
            // made.
            blendedShapes.back().sprite = name;
            blendedShapes.back().pixelWidth = glm::length(quad.across) * seenFrom.pixelsPerUnit();
        }
    }
}

void DrawList::AddQuad(const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors, int queue) {
    const auto corner = [&](size_t i) { return BlendedVertex{corners[i], NO_UV, Pack(colors[i])}; };
    AddCorners({corner(0), corner(1), corner(2), corner(3)}, queue, (corners[0] + corners[2]) / 2.0f);
}

void DrawList::AddCorners(const std::array<BlendedVertex, 4>& corners, int queue, Vec3 centre) {
    const auto first = static_cast<uint32_t>(blendedVertices.size());
    const size_t firstIndex = blendedIndices.size();
    blendedVertices.insert(blendedVertices.end(), corners.begin(), corners.end());
    // The two triangles share the diagonal from corner 0 to corner 2, so the corners must run
    // around the quad.
    blendedIndices.insert(blendedIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    CloseShape(firstIndex, queue, centre);
}

void DrawList::CloseShape(size_t firstIndex, int queue, Vec3 centre) {
    // A mesh whose blended faces were all dropped leaves no shape.
    if (firstIndex == blendedIndices.size()) return;
    // The distance runs along the view direction from the world's origin, not from the viewer.
    // That shifts all shapes alike and leaves their order as it is.
    blendedShapes.push_back(
        {queue, glm::dot(centre, seenFrom.forward()), firstIndex, blendedIndices.size() - firstIndex});
}

}  // namespace Engine
