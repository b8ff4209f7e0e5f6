#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Canvas.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/singletons/Singleton.h"
#include "ui/loading/PanelLoading.h"

namespace Golf::Core {

// Owns the loading screen and makes every scene change behind it. The scene indices, IsLoading and BeforeLoadScene
// are GameFlow's, where the lower floors can reach them.
class LoadingManager final : public Utilites::SingletonSelfCreator<LoadingManager> {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UI/[UI] Loading";

    Handle<Canvas> canvas;
    Handle<UI::PanelLoading> panel;
    Handle<Animator> animator;  // "FadeOut" veils the screen and "FadeIn" clears it

    static int GetSceneNum();

    void LoadScene(int sceneIndex, bool showAd);
    void LoadMainMenu(UI::ScreenID id, bool showAd);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

protected:
    std::string prefabPath() const override { return TEMPLATE_PATH; }

private:
    static Routine ShowAd();
    static void SwitchMusic(bool isHome);

    Routine LoadSceneAnimation(int sceneIndex, Routine interstitial, bool immediate);
    Routine FadeLoadingScreenAnimation(bool show, bool immediate);
    void OnSceneLoaded(int sceneIndex);
    void ShowChosenScreen() const;

    int currentSceneIndex = -1;  // until the first scene has loaded
    UI::ScreenID screenID = UI::ScreenID::quest;
    int runningLoads = 0;  // the way to the menu is never refused, so two can overlap
    int latestLoad = 0;
};

}  // namespace Golf::Core
