#pragma once

#include <string>
#include <vector>

#include "engine/render/Environment.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

// What the last picture of the world was drawn from, so that a list that would draw the same picture need not be
// drawn again.
class WorldSnapshot {
public:
    // Whether `list` shows what the one last taken showed. Meshes never change, so an instance that still has the same
    // mesh, place and material shows as it did.
    bool Matches(const DrawList& list, const Environment& environment) const;
    // Before the list is drawn, which uses it up.
    void Take(const DrawList& list, const Environment& environment);
    void Forget() { isTaken = false; }

private:
    // Kept by value, as the instance may be gone by the next frame.
    struct Solid {
        const MeshInstance* instance;
        const Mesh* mesh;
        Mat4 world;
        Material material;
        bool castsShadow;
    };

    struct Shape {
        DrawList::BlendedShape shape;
        std::string sprite;  // the list's name may be gone by the next frame
    };

    bool isTaken = false;
    View view;
    Environment light;
    std::vector<Solid> solids;
    std::vector<DrawList::BlendedVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Shape> shapes;
};

}  // namespace Engine
