#pragma once

// How the camera sees a course until the player turns it, in degrees.
namespace Golf::World::HomeView {

inline constexpr float PITCH = 45;
// The heading of the line of sight in the world. A course leads along -z, which is then up the screen and to the left.
inline constexpr float YAW = 215;
// What the rig's own yaw reads there: a swipe before the 70 at which the tutorial frames the first shot.
inline constexpr float RIG_YAW = 35;

// The ball's height on the screen, from 0 at the bottom to 1: below the middle, to show more of the way ahead.
inline constexpr float BALL_HEIGHT = 0.3f;
inline constexpr float BALL_HEIGHT_AT_HOLE = 0.46f;

}  // namespace Golf::World::HomeView
