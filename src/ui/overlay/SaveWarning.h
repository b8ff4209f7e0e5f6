#pragma once

#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// Tells the player, over every scene, for as long as the disk refuses to save. Play goes on meanwhile, and what has
// been played is saved as soon as the disk takes it.
class SaveWarning final : public Component {
public:
    static constexpr float RETRY_PERIOD = 2;  // seconds

    Handle<GameObject> panel;
    Handle<Text> textReason;

    void Start() override { StartCoroutine(Watch()); }

private:
    Routine Watch();
};

}  // namespace Golf::UI
