/*
 * Places the pieces of a part and gives them meshes. Placement is read and written on one stored
 * transform, and Show undoes that placement in the vertices, so that a shape drawn in the part's
 * frame keeps its true size.
 */
#include "course/track/PartPiece.h"

#include "course/track/TrackPartBase.h"
#include "engine/render/MeshBuilder.h"
#include "foundation/utilities/TransformExtension.h"

namespace Golf::World {

// Climbs parent by parent, so `ancestor` must be `object` itself or lie above it.
Mat4 PlacementIn(const GameObject& ancestor, const GameObject& object) {
    if (&object == &ancestor) return Mat4(1);
    const Transform& local = object.transform();
    return PlacementIn(ancestor, *object.parent()) *
           Trs(local.localPosition(), local.localRotation(), local.localScale());
}

TransformStruct PartPiece::GetData() const {
    return TransformExtension::ToStruct(storedTransform());
}

void PartPiece::SetData(const TransformStruct& placement) {
    TransformExtension::FromStruct(storedTransform(), placement);
}

void PartPiece::SetMaterial(const Material& material) {
    for (MeshRenderer* each : renderers()) each->material = material;
}

void PartPiece::CheckLayer(int layer) {
    for (MeshRenderer* each : renderers()) each->gameObject().layer = layer;
}

void PartPiece::Show(MeshRenderer* target, Mesh::Recipe recipe) {
    if (!target) return;
    GameObject& object = target->gameObject();
    // Taken now, not when the mesh is made: after a later change of placement, Show has to run
    // again.
    const Mat4 toPart = PlacementIn(object.GetComponentInParent<TrackPartBase>()->gameObject(), object);
    target->mesh = Mesh::Lazy([toPart, recipe = std::move(recipe)](MeshBuilder& builder) {
        recipe(builder);
        Mesh::Geometry geometry = builder.TakeGeometry();
        const Mat4 fromPart = glm::inverse(toPart);
        for (Mesh::Triangles* group : {&geometry.casters, &geometry.decals, &geometry.translucent}) {
            for (Mesh::Vertex& vertex : group->vertices) {
                vertex.position = fromPart * Vec4(vertex.position, 1);
                // Multiplying from the left applies the transpose, which is the inverse transpose
                // of `fromPart`; normals need it where the box is scaled unevenly.
                vertex.normal = Normalized(vertex.normal * glm::mat3(toPart));
            }
        }
        builder.Add(Mesh(std::move(geometry)));
    });
}

}  // namespace Golf::World
