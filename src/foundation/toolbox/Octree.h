#pragma once

#include <array>
#include <memory>

#include "engine/core/Math.h"

namespace HelpUtilities {

// A child's number: 4 for the upper half, 2 for the right and 1 for the back.
enum class OctreeIndex {
    BottomLeftFront,
    BottomLeftBack,
    BottomRightFront,
    BottomRightBack,
    TopLeftFront,
    TopLeftBack,
    TopRightFront,
    TopRightBack
};

// A cube of the tree. Copies are cheap, and share their children.
class OctreeNode {
public:
    using Subnodes = std::array<OctreeNode, 8>;

    std::shared_ptr<const Subnodes> subnodes;  // null in a leaf
    Engine::Vec3 position{0};                  // of the centre
    float size = -1;                           // the edge; negative in the node that stands for "not found"

    OctreeNode() = default;
    OctreeNode(Engine::Vec3 pos, float size) : position(pos), size(size) {}

    static OctreeIndex GetindexofPos(Engine::Vec3 lookUpPosition, const OctreeNode& node);

    bool IsLeaf() const { return !subnodes; }
    bool IsFound() const { return size >= 0; }
    // Into eight, and each of those `depth` times more.
    void Subdivide(int depth);
    OctreeNode findNode(Engine::Vec3 lookUpPosition, OctreeIndex lookUpDirection, int depth) const;

private:
    bool IsInsideBoundingBox(Engine::Vec3 lookUpPos) const;
};

// A cube divided evenly into 8^(depth + 1) leaves. T only tells trees of different things apart; no node holds one.
template <class T>
class Octree {
public:
    using OctreeNode = HelpUtilities::OctreeNode;

    Octree() = default;
    Octree(Engine::Vec3 position, float size, int depth) : node(position, size), depth(depth) { node.Subdivide(depth); }

    OctreeNode GetRoot() const { return node; }
    // The leaf that holds the point. None holds a point outside the cube, or one exactly on a leaf's face.
    OctreeNode FindNode(Engine::Vec3 lookUpPosition) const {
        return node.findNode(lookUpPosition, OctreeNode::GetindexofPos(lookUpPosition, node), depth);
    }

private:
    OctreeNode node;
    int depth = 0;
};

}  // namespace HelpUtilities
