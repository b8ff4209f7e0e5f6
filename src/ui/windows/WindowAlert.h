#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// A message with an optional OK button.
class WindowAlert final : public WindowPopUp {
public:
    Handle<Text> textTitle;
    Handle<Text> textMessage;
    Handle<Button> buttonOk;

    using WindowPopUp::Open;
    // An alert that is already showing takes the new content, and drops its old callback uncalled.
    void Open(const std::string& title, const std::string& message, bool showButton, std::function<void()> onClickOk);
    void OnClickOk();

private:
    std::function<void()> onClickOk;
};

}  // namespace Golf::UI
