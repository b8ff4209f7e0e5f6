#pragma once

#include <vector>

#include "battle/messages/Emoji.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

class UIPanelChat;

// One emoji's button in the chat.
class UIElementEmoji final : public Component {
public:
    void Init(UIPanelChat& chat, Battle::Emoji sent, Sprite sprite);
    void OnClickEmoji();

    Handle<Image> renderer;

private:
    Handle<UIPanelChat> panel;
    Battle::Emoji emoji{};
};

// The emojis that the player can send to the opponent.
class UIPanelChat final : public Component {
public:
    // Makes the buttons, once.
    void Init();
    bool IsInit() const { return buttonsEmojies.size() >= 2; }

    void Show();
    void Hide() { SetVisible(false); }
    void SwitchPanelVisibility() { isVisible ? Hide() : Show(); }
    bool IsVivsible() const { return isVisible; }

    void OnClickEmoji(Battle::Emoji emoji);

    void Awake() override { Hide(); }

    Template originButtonEmoji;  // with a UIElementEmoji
    Handle<GameObject> grid;
    Handle<CanvasGroup> canvasGroup;
    Handle<Animator> animator;  // "IsVisible"

private:
    void SetVisible(bool visible);

    std::vector<Handle<UIElementEmoji>> buttonsEmojies;
    bool isVisible = false;
};

}  // namespace Golf::UI
