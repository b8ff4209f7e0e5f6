#pragma once

#include <queue>
#include <string>

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// The loading screen's status line, logo and sign-in buttons.
class PanelLoading final : public Component {
public:
    Handle<GameObject> particleLoading;
    Handle<Button> buttomFacebook;
    Handle<Button> buttomGameCenter;
    Handle<Button> buttomApple;
    Handle<Button> buttomGuest;
    Handle<Text> textLoading;
    Handle<Animator> skeletonLogo;  // has the triggers "1.Intro" and "2.Idle"

    void ShowLoading();
    void ShowSignIn();
    // At once, or after the texts that are already waiting.
    void SetText(const std::string& text, bool inQueue = false);
    void SetButtonsVisibility(bool visible);
    void PlayLogoAnimation();

    void OnClickGuest();
    void OnClickFacebook();
    void OnClickGameCenter();
    void OnClickAppleSignIn();

    void Start() override { PlayLogoAnimation(); }
    void OnDisable() override;

private:
    Routine ShowQueuedTexts();
    Routine AnimateLogo();

    std::queue<std::string> textQueue;
    RoutineHandle textRoutine;
    RoutineHandle logoAnimation;
};

}  // namespace Golf::UI
