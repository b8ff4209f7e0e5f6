#pragma once

#include "course/level/LevelData.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Golf::UI {

// The line of a level window that names the level's quest, or says that it is done.
class PanelQuest final : public Component {
public:
    static constexpr float MAX_WIDTH = 700;  // of the text, in canvas units

    void SetStatus(bool isComplete);
    void PlayCompleteAnimation();

    Handle<Animator> animator;  // "Completed", "InProgress" and "ScaleUp"
    Handle<Text> textQuest;     // a text that is too long for it shrinks
    Handle<Image> iconGift;
    Handle<Image> iconComplete;
};

// Whether the quest was done in an earlier attempt: one done in this attempt is still to be celebrated.
bool WasQuestDoneBefore(const World::LevelData& data);

}  // namespace Golf::UI
