/*
 * Asks for a name and hands it, or nothing on cancel, to the callback given to Ask, then destroys
 * the dialog.
 */
#include "ui/loading/DialogLogIn.h"

#include "engine/storage/Localization.h"

namespace Golf::UI {
namespace {

const char* TitleTerm(Platform::IdentityKind kind) {
    if (kind == Platform::IdentityKind::GameService) return "login_platform";
    return kind == Platform::IdentityKind::Apple ? "login_apple" : "login_social";
}

}  // namespace

void DialogLogIn::Ask(Platform::IdentityKind kind, Platform::IdentityPrompt::Answer onAnswer) {
    answer = std::move(onAnswer);
    textTitle->SetText(Localization::Text(TitleTerm(kind)));
    buttonLogIn->SetInteractable(false);
    inputName->onValueChanged.Add(this, [this](auto&) { buttonLogIn->SetInteractable(!TrimmedName().empty()); });
    inputName->onSubmit.Add(this, [this](auto&) { OnClickLogIn(); });
    inputName->SetFocused(true);
}

void DialogLogIn::OnClickLogIn() {
    // Submitting from the text field bypasses the disabled button, so an empty name is refused
    // here too.
    if (!TrimmedName().empty()) Answer(TrimmedName());
}

std::string DialogLogIn::TrimmedName() const {
    std::string name = inputName->text();
    // Turns " Ann " into "Ann". For spaces only, nothing is found and npos + 1 wraps to 0, which
    // erases the whole string.
    name.erase(name.find_last_not_of(' ') + 1);
    return name.erase(0, name.find_first_not_of(' '));
}

void DialogLogIn::Answer(std::optional<std::string> name) {
    // Emptying the member first means the callback runs at most once, even if it leads back here.
    if (const auto onAnswer = std::exchange(answer, nullptr)) onAnswer(std::move(name));
    Destroy(gameObject());
}

}  // namespace Golf::UI
