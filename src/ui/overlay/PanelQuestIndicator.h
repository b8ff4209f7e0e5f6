#pragma once

#include "course/quests/QuestManager.h"
#include "engine/input/PointerEvent.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"

namespace Golf::UI {

// The gift in the top bar: it shows how the level's quest stands and, while pressed, what it asks.
class PanelQuestIndicator final : public Component, public IPointerHandler {
public:
    using Status = QuestManager::Status;

    void SetStatus(Status newStatus);
    void SetStatusAnimated(Status newStatus);
    // Called by the "ScaleUp" clip at its peak.
    void OnScaleUp() { SetStatus(status); }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    Status status = Status::none;
    Handle<Animator> animator;
    Handle<Image> shadowStatus;  // under the status badge, in its colour
    Handle<Image> iconStatus;
    Handle<Image> iconGift;
    Handle<Image> iconGlow;
    Sprite iconGiftActive;
    Sprite iconGiftInactive;
    Sprite iconStatusDone;
    Sprite iconStatusInProgerss;
    Sprite iconStatusFailed;
    Sprite shadowStatusDone;
    Sprite shadowStatusInProgerss;
    Sprite shadowStatusFailed;

private:
    void ShowStatus(const Sprite& icon, const Sprite& shadow);
};

}  // namespace Golf::UI
