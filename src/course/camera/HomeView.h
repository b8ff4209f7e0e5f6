#pragma once

// How the camera sees a course until the player turns it, in degrees.
namespace Golf::World::HomeView {

inline constexpr float PITCH = 45;
// The rig's own yaw. A course leads along -z, so the camera faces backwards on its rig: the way leads up the screen.
inline constexpr float RIG_YAW = 35;
// The heading of the line of sight in the world.
inline constexpr float YAW = RIG_YAW + 180;

}  // namespace Golf::World::HomeView
