#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf {

// Writes the dirty player record: every few frames, and when the player leaves the game.
class ProgressHost final : public Component {
public:
    static constexpr int FRAMES_PER_FLUSH = 20;

    void Awake() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { SaveBeforeLeaving(); }

private:
    static Routine SaveChecker();
    static void SaveBeforeLeaving();
};

}  // namespace Golf
