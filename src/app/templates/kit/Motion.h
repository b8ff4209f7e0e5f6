#pragma once

#include "app/templates/kit/Node.h"
#include "engine/motion/Animator.h"

// The interface's stock movements.
namespace Golf::App::Motion {

// Each of these answers a track for Clip::Float, or a clip for an animator.

// Fades the node and all below it.
std::function<void(float)> Alpha(Node node);
// Grows from nothing, with overshoot.
Clip Pop(Node node, float seconds = 0.3f);
// Swells and settles, as a counter does when it changes.
Clip Bump(Node node, float scale = 1.2f);
// For the two values of a pressed flag.
Clip Press(Node node);
Clip Release(Node node);

// These keep a placed node moving for as long as it is active, and answer it.

Node Spinning(Node node, float secondsPerTurn);  // clockwise
Node Breathing(Node node, float swell = 0.06f, float period = 1.6f);
// `phase` (0..1) keeps neighbours out of step.
Node Bobbing(Node node, float height, float period, float phase = 0);
Node Twinkling(Node node, float period, float phase = 0);

}  // namespace Golf::App::Motion
