/*
 * Builds a lazy mesh's geometry on first use: the recipe fills a MeshBuilder once and is then
 * dropped.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshBuilder.h"

namespace Engine {

MeshPtr Mesh::Lazy(Recipe recipe) {
    return std::make_shared<const Mesh>(std::move(recipe));
}

const Mesh::Geometry& Mesh::geometry() const {
    if (recipe) {
        MeshBuilder builder;
        recipe(builder);
        built = builder.TakeGeometry();
        recipe = nullptr;
    }
    return built;
}

}  // namespace Engine
