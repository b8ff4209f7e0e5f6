/*
 * Draws the tree's cubes as wires and, when asked, the leaf around a chosen object as shaded
 * faces. Submit walks the tree from the root and does nothing for a default tree, whose root has a
 * negative size. Wires and faces are both flat quads, laid out from a cube's half edges.
 */
#include "foundation/toolbox/OctreeVisualizer.h"

#include "engine/render/pipeline/DrawList.h"

namespace HelpUtilities {
namespace {

using namespace Engine;

// Many leaves share each edge and more lie behind it, so theirs are faint.
constexpr Color LEAF_COLOR = Color::Hex(0x8BE847, 0.16f);
constexpr Color INNER_COLOR = Color::Hex(0x55C4FF, 0.5f);
constexpr Color FOUND_COLOR = Color::Hex(0xF5484F);
constexpr float SHADE_PER_AXIS = 0.14f;
// Of a cube's edge, so that the levels can be told apart.
constexpr float WIRE_SHARE = 0.008f;

// Calls `draw` with a cube's three half edges, each in turn first.
void ForEachAxis(const OctreeNode& node, const auto& draw) {
    // The columns of this diagonal matrix are the half edges along x, y and z; for an edge of 8
    // the first is (4, 0, 0).
    const glm::mat3 halves(node.size / 2);
    for (int axis = 0; axis < 3; ++axis) draw(axis, halves[axis], halves[(axis + 1) % 3], halves[(axis + 2) % 3]);
}

void DrawRectangle(DrawList& list, Vec3 centre, Vec3 halfLength, Vec3 halfWidth, Color color, int queue) {
    const Vec3 from = centre - halfLength, to = centre + halfLength;
    list.AddQuad({from - halfWidth, from + halfWidth, to + halfWidth, to - halfWidth}, {color, color, color, color},
                 queue);
}

}  // namespace

OctreeNode OctreeVisualizer::foundNode() const {
    // The "not found" node also stands for a switched-off search or no object, and DrawFoundNode
    // skips it.
    return UpdateGizmo && objectToFind ? tree.FindNode(objectToFind->transform().position()) : OctreeNode();
}

void OctreeVisualizer::Submit(DrawList& list) {
    if (!tree.GetRoot().IsFound()) return;
    DrawNode(list, tree.GetRoot());
    DrawFoundNode(list, foundNode());
}

void OctreeVisualizer::DrawNode(DrawList& list, const OctreeNode& node) const {
    if (!node.IsLeaf()) {
        // Children are submitted before their parent.
        for (const OctreeNode& child : *node.subnodes) DrawNode(list, child);
    }
    // At least one pixel wide, so that the wires of small cubes do not vanish at a distance.
    const float halfWidth = std::max(node.size * WIRE_SHARE, 1 / list.view().pixelsPerUnit()) / 2;
    ForEachAxis(node, [&](int, Vec3 along, Vec3 u, Vec3 v) {
        // At right angles to both the edge and the view, so the strip turns its broad side to the
        // viewer.
        const Vec3 side = Normalized(glm::cross(along, list.view().forward())) * halfWidth;
        // The four edges parallel to this axis; three axes make all twelve.
        for (const Vec3& offset : {u + v, u - v, v - u, -u - v}) {
            DrawRectangle(list, node.position + offset, along, side, node.IsLeaf() ? LEAF_COLOR : INNER_COLOR,
                          material.renderQueue);
        }
    });
}

void OctreeVisualizer::DrawFoundNode(DrawList& list, const OctreeNode& node) const {
    if (!node.IsFound()) return;
    ForEachAxis(node, [&](int axis, Vec3 normal, Vec3 u, Vec3 v) {
        // Picks, of the two opposite faces, the one turned towards the viewer, so three faces are
        // drawn and not six.
        const Vec3 toFace = glm::faceforward(normal, list.view().forward(), normal);
        // Gives 0.72 for x, 1 for y and 0.86 for z, so that adjoining faces can be told apart.
        const float light = 1 - SHADE_PER_AXIS * static_cast<float>((axis + 2) % 3);  // the top is the brightest
        DrawRectangle(list, node.position + toFace, u, v, FOUND_COLOR * Color{light, light, light},
                      material.renderQueue + 1);
    });
}

}  // namespace HelpUtilities
