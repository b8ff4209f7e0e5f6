/*
 * Offers a button for each emoji that has a sprite, made when the panel is first shown. A pressed
 * button reports its emoji to the panel, which hides itself and sends it through the battle
 * manager.
 */
#include "ui/battle/overlay/UIPanelChat.h"

#include "battle/ball/EmojiesResources.h"
#include "battle/match/BattleManager.h"

namespace Golf::UI {

void UIElementEmoji::Init(UIPanelChat& chat, Battle::Emoji sent, Sprite sprite) {
    panel = chat;
    emoji = sent;
    renderer->sprite = std::move(sprite);
}

void UIElementEmoji::OnClickEmoji() {
    if (panel) panel->OnClickEmoji(emoji);
}

void UIPanelChat::Init() {
    if (IsInit()) return;
    const std::vector<Sprite> sprites = Battle::EmojiesResources().Sprites;
    buttonsEmojies.clear();
    for (int value = 0; value < std::ssize(sprites); ++value) {
        // The index is the emoji's value, so a gap is skipped without shifting the rest: the
        // sprite at 3 sends emoji 3 even if 2 is empty.
        if (!sprites[value]) continue;
        auto* button = Instantiate(originButtonEmoji, grid).GetComponent<UIElementEmoji>();
        button->Init(*this, static_cast<Battle::Emoji>(value), sprites[value]);
        buttonsEmojies.emplace_back(button);
    }
    gameObject().SetActive(true);
}

void UIPanelChat::Show() {
    Init();
    SetVisible(true);
}

void UIPanelChat::SetVisible(bool visible) {
    // A hidden panel must also let clicks through to what lies beneath.
    isVisible = canvasGroup->interactable = canvasGroup->blocksRaycasts = visible;
    animator->SetBool("IsVisible", visible);
}

void UIPanelChat::OnClickEmoji(Battle::Emoji emoji) {
    Hide();
    Battle::BattleManager::instance().SendChatMessage(emoji);
}

}  // namespace Golf::UI
