/*
 * Fills the nickname form, steps through the avatars and hands the choice to ScreenBattle for
 * saving. The index serves the stepping, while the id is what gets shown and saved; both SetAvatar
 * overloads keep the two together.
 */
#include "ui/battle/lobby/PanelInputField.h"

#include "battle/match/BattleManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ui/battle/lobby/ScreenBattle.h"

namespace Golf::UI {
namespace {

int AvatarCount() {
    return static_cast<int>(Battle::BattleManager::instance().avatars.size());
}

}  // namespace

void PanelInputField::Show(const Content& content) {
    if (content.defaultText) inputField->SetText(*content.defaultText);
    if (content.placeholder) inputField->placeholder->SetText(*content.placeholder);
    if (content.title) labelTitle->SetText(*content.title);
    if (content.subtitle) labelSubtitle->SetText(*content.subtitle);
    if (content.avatarUrl) SetAvatar(*content.avatarUrl);
    // Checked after the given avatar is applied, so a draw happens only if that one, or the
    // earlier choice, is not built in.
    if (avatarIndex < 0) {
        const int drawn = Random::Range(0, AvatarCount());
        Log::Error("Random Avatar Index = {}", drawn);
        SetAvatar(drawn);
    }
    gameObject().SetActive(true);
}

void PanelInputField::SetAvatar(int index) {
    // With 5 avatars, -1 becomes 4 and 5 becomes 0. Stepping back from no built-in avatar gives
    // -2, which also lands on 4.
    avatarIndex = index < 0 ? AvatarCount() - 1 : index >= AvatarCount() ? 0 : index;
    avatarId = Battle::BattleManager::instance().GetAvatarID(avatarIndex);
    panelPlayer->SetData(avatarId, "", "");
    Log::Error("Set Avatar Index = {}", avatarIndex);
}

void PanelInputField::SetAvatar(const std::string& id) {
    avatarIndex = Battle::BattleManager::instance().GetAvatarIndex(id);
    // The id is kept even when it has no built-in index, so such an avatar can still be shown and
    // saved.
    avatarId = id;
    panelPlayer->SetData(avatarId, "", "");
    Log::Error("Set Avatar ID = {}", id);
}

void PanelInputField::OnClickSave() {
    Log::Error("SAVE Avatar ID = {}, Name = {}", avatarId, InputText());
    ScreenBattle::Find().OnClickSaveNickname(avatarId, InputText());
}

}  // namespace Golf::UI
