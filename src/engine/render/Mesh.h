#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

class Mesh;
class MeshBuilder;
using MeshPtr = std::shared_ptr<const Mesh>;

// How a face answers the sun.
enum class Finish : uint8_t {
    Lit,
    Checker,   // Lit, with the floor's checker laid over it in world space.
    Decal,     // Lit, but casts no shadow: for paint on a floor.
    Luminous,  // Half lit: it keeps its form, and stays bright in any shade.
    SelfLit,   // Always its exact colour.
};

// Coloured triangles that never change, shared between renderers. Made by MeshBuilder.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
        Finish finish = Finish::Lit;
    };

    // Triangles as indices into `vertices`, clockwise when seen from the front.
    struct Triangles {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };

    struct Geometry {
        Triangles casters;      // Opaque faces that cast a shadow.
        Triangles decals;       // Opaque faces that do not.
        Triangles translucent;  // Faces with any alpha below 1: self-lit, two-sided, drawn in the order given.
        Vec3 min;               // The corners of the box around it all.
        Vec3 max;
    };

    using Recipe = std::function<void(MeshBuilder&)>;

    // The recipe runs when the mesh is first drawn, so a run that draws nothing never pays for it.
    static MeshPtr Lazy(Recipe recipe);

    explicit Mesh(Geometry geometry) : built(std::move(geometry)) {}
    explicit Mesh(Recipe recipe) : recipe(std::move(recipe)) {}

    const Geometry& geometry() const;

private:
    mutable Recipe recipe;
    mutable Geometry built;
};

}  // namespace Engine
