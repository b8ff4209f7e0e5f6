#pragma once

#include "engine/render/Mesh.h"
#include "foundation/Namespaces.h"

// Obstacles and moving props. Sizes are world units. Every mesh stands on its origin, on the floor; the ball
// passes along z, and widths run along x.
namespace Golf::Art {

// A square bumper standing on a corner, `radius` from its centre to each corner; its drum is 0.135 high, its cushion
// and stud reach 0.25.
MeshPtr Rhomb(float radius = 0.25f);
// The same bumper on a round drum of `radius`.
MeshPtr RoundBumper(float radius = 0.16f);
// Hazard crystals of variant 1, 2 or 3: one cluster of radius 0.09, then rows of two and of three, 0.2 apart along x.
MeshPtr Crystals(int variant);

// Radius 0.22. The swirl lies on the base and is meant to spin about y; the beam is a translucent column over it.
MeshPtr TeleportBase(Color color = {0.64f, 0.41f, 1, 1});
MeshPtr TeleportSwirl();
MeshPtr TeleportBeam(Color color = {0.64f, 0.41f, 1, 1});

// Two posts, 0.19 square and 0.45 high, centred on x = -width / 2 and width / 2.
MeshPtr DoorPosts(float width);
// The locked fence between those posts, 0.07 thick.
MeshPtr DoorLeaf(float width);
constexpr float DOOR_POST_HEIGHT = 0.45f;
// 0.3 high, for the top of a post.
MeshPtr DoorCrystal(bool isLit = true);

// An arch whose legs, 0.1 square, are centred on x = -width / 2 and width / 2; 0.3 clear beneath.
MeshPtr Gate(float width);

// A striped bar along x, 0.075 thick and 0.115 high, on a hub of radius 0.075.
MeshPtr SpinnerBar(float length);
// A striped block that slides or swings into the ball's way.
MeshPtr SlidingBlock(Vec3 size);

}  // namespace Golf::Art
