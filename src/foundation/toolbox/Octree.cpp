/*
 * Splits a cube into eight children, recursively, and finds the leaf around a point by descending
 * one child per level.
 */
#include "foundation/toolbox/Octree.h"

namespace HelpUtilities {
namespace {

using Engine::Vec3;

// Bits of a child's number, matching the order of OctreeIndex: 6 is top, right and front.
constexpr int TOP = 4;
constexpr int RIGHT = 2;
constexpr int BACK = 1;

}  // namespace

OctreeIndex OctreeNode::GetindexofPos(Vec3 lookUpPosition, const OctreeNode& node) {
    // A coordinate equal to the centre's counts as the lower side.
    const auto isBeyond = glm::greaterThan(lookUpPosition, node.position);
    return static_cast<OctreeIndex>((isBeyond.y ? TOP : 0) | (isBeyond.x ? RIGHT : 0) | (isBeyond.z ? BACK : 0));
}

void OctreeNode::Subdivide(int depth) {
    const auto children = std::make_shared<Subnodes>();
    for (int index = 0; OctreeNode & child : *children) {
        const Vec3 side(index & RIGHT ? 1 : -1, index & TOP ? 1 : -1, index & BACK ? 1 : -1);
        // A cube of edge 8 at the origin gets children of edge 4; number 6 is centred at (2, 2,
        // -2).
        child = {position + side * (size / 4), size / 2};
        if (depth > 0) child.Subdivide(depth - 1);
        ++index;
    }
    subnodes = children;
}

OctreeNode OctreeNode::findNode(Vec3 lookUpPosition, OctreeIndex lookUpDirection, int depth) const {
    // Must precede the depth test, since leaves are reached with a depth of -1.
    if (IsLeaf()) return IsInsideBoundingBox(lookUpPosition) ? *this : OctreeNode();
    if (depth < 0) return {};
    const OctreeNode& child = subnodes->at(static_cast<std::size_t>(lookUpDirection));
    return child.findNode(lookUpPosition, GetindexofPos(lookUpPosition, child), depth - 1);
}

bool OctreeNode::IsInsideBoundingBox(Vec3 lookUpPos) const {
    const Vec3 half(size / 2);
    return glm::all(glm::greaterThan(lookUpPos, position - half)) &&
           glm::all(glm::lessThan(lookUpPos, position + half));
}

}  // namespace HelpUtilities
