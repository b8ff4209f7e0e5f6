#pragma once

#include "engine/ui/Canvas.h"
#include "ui/loading/PanelLoading.h"

namespace Golf::App {

struct LoadingScreen {
    Canvas& canvas;
    Animator& animator;  // "FadeOut" veils the screen and "FadeIn" clears it, each in 0.4 s
    UI::PanelLoading& panel;
};

// Makes `root` the loading screen's canvas, with the panel showing.
LoadingScreen BuildLoadingScreen(GameObject& root);

}  // namespace Golf::App
