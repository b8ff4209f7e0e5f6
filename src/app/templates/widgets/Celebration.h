#pragma once

#include "app/templates/kit/Node.h"

namespace Golf::App {

// Slowly turning rays in a warm glow, `size` across. They fade in each time they are switched on.
Node AddRays(Node parent, float size);
// Confetti that falls over all of `parent` for as long as it is switched on.
Node AddConfetti(Node parent);
// A few sparkles that twinkle around a picture `size` across.
Node AddSparkles(Node parent, float size);

}  // namespace Golf::App
