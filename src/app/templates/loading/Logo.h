#pragma once

#include "app/templates/kit/Node.h"
#include "engine/motion/Animator.h"

namespace Golf::App {

// The game's name over a floating green, about 900 units square. "1.Intro" builds it up; "2.Idle" is how it rests.
Animator& AddLogo(Node logo);

}  // namespace Golf::App
