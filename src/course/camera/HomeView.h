#pragma once

// How the camera sees a course until the player turns it, in degrees.
namespace Golf::World::HomeView {

inline constexpr float PITCH = 45;
// The heading of the line of sight in the world. A course leads along -z, which is then up the screen and to the left.
inline constexpr float YAW = 215;
// What the rig's own yaw reads there: a short swipe before the 70 at which the tutorial frames the first shot.
inline constexpr float RIG_YAW = 55;

}  // namespace Golf::World::HomeView
