/*
 * Drives the loading screen's status text, sign-in buttons and logo. Texts are set at once or pass
 * through a queue that a coroutine shows one by one, while button presses go straight to
 * GameFlow's sign-up calls.
 */
#include "ui/loading/PanelLoading.h"

#include "engine/storage/Localization.h"
#include "foundation/flow/GameFlow.h"

namespace Golf::UI {
namespace {

constexpr float TEXT_SECONDS = 0.4f;
constexpr float LOGO_DELAY = 0.5f;
constexpr float INTRO_SECONDS = 2.3f;

}  // namespace

void PanelLoading::ShowLoading() {
    SetText(Localization::Text("label_loading"));
    SetButtonsVisibility(false);
}

void PanelLoading::ShowSignIn() {
    SetText(Localization::Text("login_login"));
    SetButtonsVisibility(true);
}

void PanelLoading::SetText(const std::string& text, bool inQueue) {
    // Compares with the text on screen only, not with those still waiting.
    if (text == textLoading->text()) return;
    if (!inQueue) return textLoading->SetText(text);
    textQueue.push(text);
    // A routine already under way picks up the new text itself, because it checks the queue again
    // after each wait.
    if (!textRoutine) textRoutine = StartCoroutine(ShowQueuedTexts());
}

void PanelLoading::SetButtonsVisibility(bool visible) {
    // The loading particles and the sign-in buttons are never switched on together by this method.
    particleLoading->SetActive(!visible);
    buttomGuest->gameObject().SetActive(visible);
    buttomFacebook->gameObject().SetActive(visible);
    // These two stay hidden whatever the argument.
    buttomGameCenter->gameObject().SetActive(false);
    buttomApple->gameObject().SetActive(false);
}

void PanelLoading::PlayLogoAnimation() {
    if (!logoAnimation) logoAnimation = StartCoroutine(AnimateLogo());
}

void PanelLoading::OnClickGuest() {
    Core::GameFlow::instance().SignUpAsGuest();
}

void PanelLoading::OnClickFacebook() {
    Core::GameFlow::instance().SignUpByFacebook();
}

void PanelLoading::OnClickGameCenter() {
    Core::GameFlow::instance().SignUpByGameCenter();
}

void PanelLoading::OnClickAppleSignIn() {
    Core::GameFlow::instance().SignUpByApple();
}

void PanelLoading::OnDisable() {
    // Drops the waiting texts, so old messages do not appear when the panel is shown again.
    textQueue = {};
}

Routine PanelLoading::ShowQueuedTexts() {
    while (!textQueue.empty()) {
        textLoading->SetText(std::move(textQueue.front()));
        textQueue.pop();
        // Keeps each queued text up for 0.4 s before the next one or the end of the loop.
        co_await Seconds(TEXT_SECONDS);
    }
}

Routine PanelLoading::AnimateLogo() {
    skeletonLogo->gameObject().SetActive(false);
    co_await Seconds(LOGO_DELAY);
    skeletonLogo->gameObject().SetActive(true);
    skeletonLogo->SetTrigger("1.Intro");
    // The idle trigger follows 2.3 s after the intro, about 2.8 s after the routine began.
    Invoke("idle", INTRO_SECONDS, [this] { skeletonLogo->SetTrigger("2.Idle"); });
}

}  // namespace Golf::UI
