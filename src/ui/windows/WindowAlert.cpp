/*
 * Fills a message window, opens it on top and runs its callback at most once.
 */
#include "ui/windows/WindowAlert.h"

#include "ui/widgets/Labels.h"

namespace Golf::UI {

void WindowAlert::Open(const std::string& title, const std::string& message, bool showButton,
                       std::function<void()> onOk) {
    onClickOk = std::move(onOk);
    ShowUnlessEmpty(*textTitle, title);
    ShowUnlessEmpty(*textMessage, message);
    buttonOk->gameObject().SetActive(showButton);
    OpenAbove();
}

void WindowAlert::OnClickOk() {
    // Emptied before the call, so that a second click while the window closes finds nothing to
    // run.
    if (const auto callback = std::exchange(onClickOk, nullptr)) callback();
    Close();
}

}  // namespace Golf::UI
