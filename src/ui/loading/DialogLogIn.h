#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "foundation/Namespaces.h"
#include "platform/identity/IdentityPrompt.h"

namespace Golf::UI {

// Asks for the name of a local identity, over everything else. It removes its object with the answer.
class DialogLogIn final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UI/[UI] LogIn";

    Handle<Text> textTitle;
    Handle<InputField> inputName;
    Handle<Button> buttonLogIn;

    void Ask(Platform::IdentityKind kind, Platform::IdentityPrompt::Answer onAnswer);
    void OnClickLogIn();
    void OnClickCancel() { Answer(std::nullopt); }

private:
    std::string TrimmedName() const;
    void Answer(std::optional<std::string> name);

    Platform::IdentityPrompt::Answer answer;
};

}  // namespace Golf::UI
