#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/battle/players/PanelPlayerInfo.h"

namespace Golf::UI {

// Where the player types a nickname and leafs through the built-in avatars.
class PanelInputField final : public Component {
public:
    // What is left out stays as it is.
    struct Content {
        std::optional<std::string> avatarUrl{};
        std::optional<std::string> defaultText{};
        std::optional<std::string> placeholder{};
        std::optional<std::string> title{};
        std::optional<std::string> subtitle{};
    };

    // Draws an avatar unless a built-in one is chosen.
    void Show(const Content& content);
    void Hide() { gameObject().SetActive(false); }

    // Wraps around at both ends.
    void SetAvatar(int index);
    void SetAvatar(const std::string& id);

    void OnClickNext() { SetAvatar(avatarIndex + 1); }
    void OnClickPre() { SetAvatar(avatarIndex - 1); }
    void OnClickSave();

    const std::string& InputText() const { return inputField->text(); }
    const std::string& Placeholder() const { return inputField->placeholder->text(); }
    const std::string& AvatarID() const { return avatarId; }

    Handle<PanelPlayerInfo> panelPlayer;
    Handle<Text> labelTitle;
    Handle<Text> labelSubtitle;  // says why saving failed
    Handle<InputField> inputField;
    Handle<Button> buttonOk;

private:
    int avatarIndex = -1;  // none of the built-in ones
    std::string avatarId;
};

}  // namespace Golf::UI
