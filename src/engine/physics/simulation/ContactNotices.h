#pragma once

#include "engine/physics/simulation/BallTouch.h"

#include <vector>

namespace Engine {

// Turns a ball's touches, step after step, into enter, stay and exit notices for the components on both sides. What
// is entered also gets its stay notice in the same step, so the briefest touch is seen by both kinds of listener.
class ContactNotices {
public:
    void Send(Collider& ball, const std::vector<BallTouch>& touches);
    // Drops the touches without notice, and any notices of this step that are still to come.
    void Forget();

private:
    std::vector<BallTouch> previous;
    std::vector<BallTouch> current;
    bool isForgotten = false;
};

}  // namespace Engine
