#pragma once

// Physics layers. Which of them meet is set in the layer matrix.
namespace Golf::GameLayer {

inline constexpr int BALL_ID = 8;
inline constexpr int GROUND_ID = 9;
inline constexpr int BORDER_ID = 10;  // Walls and out-of-bounds volumes; a collision here is a wall hit.
inline constexpr int FINISH_HOLE_ID = 11;
inline constexpr int OBSTACLE_ID = 12;
inline constexpr int PICK_UP_ID = 13;
inline constexpr int DECORATION_ID = 14;    // Scenery and the bodies under the parts; no ball touches them.
inline constexpr int BALL_IN_HOLE_ID = 21;  // A ball over the cup, which the ground no longer holds.

constexpr bool IsBall(int layer) {
    return layer == BALL_ID || layer == BALL_IN_HOLE_ID;
}

}  // namespace Golf::GameLayer
