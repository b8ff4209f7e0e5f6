/*
 * Checks that an octree is divided evenly down to its smallest cells and that a point lookup
 * reaches the right one. The leaf count walks the nodes recursively and looks each leaf up again
 * from the root.
 */
#include "foundation/toolbox/Octree.h"

#include <gtest/gtest.h>

namespace HelpUtilities {
namespace {

using Engine::Vec3;

// Every leaf must also be the one that is found at its own centre.
int CountLeaves(const Octree<int>& tree, const OctreeNode& node, float leafSize) {
    // The comparison counts as 1 or 0, so a leaf of the wrong size lowers the total.
    if (node.IsLeaf()) return node.size == leafSize && tree.FindNode(node.position).position == node.position;
    int leaves = 0;
    for (const OctreeNode& child : *node.subnodes) leaves += CountLeaves(tree, child, leafSize);
    return leaves;
}

TEST(OctreeTest, IsCompleteOneLevelBelowItsDepth) {
    const Octree<int> shallow({}, 8, 0), deep({10, -3, 1}, 8, 2);
    // Depth 0 still splits once, into 8 leaves of size 4; depth 2 splits three times, into 8 * 8 *
    // 8 = 512 of size 1.
    EXPECT_EQ(CountLeaves(shallow, shallow.GetRoot(), 4), 8);
    EXPECT_EQ(CountLeaves(deep, deep.GetRoot(), 1), 512);
}

TEST(OctreeTest, FindsOnlyPointsStrictlyInsideALeaf) {
    const Octree<int> tree({}, 8, 0);
    EXPECT_EQ(tree.FindNode({-1, 1, -1}).position, Vec3(-2, 2, -2));
    EXPECT_EQ(OctreeNode::GetindexofPos({-1, 1, -1}, tree.GetRoot()), OctreeIndex::TopLeftFront);
    EXPECT_EQ(OctreeNode::GetindexofPos({1, -1, -1}, tree.GetRoot()), OctreeIndex::BottomRightFront);
    // These lie on a dividing plane, on the outer face and outside; size -1 marks that no leaf was
    // found.
    for (const Vec3& point : {Vec3(0, 1, 1), Vec3(4, 1, 1), Vec3(5, 0.5f, 0.5f)})
        EXPECT_EQ(tree.FindNode(point).size, -1);
}

}  // namespace
}  // namespace HelpUtilities
