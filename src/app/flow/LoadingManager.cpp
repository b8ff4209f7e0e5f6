/*
 * Changes scenes behind the loading panel: a coroutine brings the panel up, lets an ad run, loads
 * the scene and takes the panel away. Loads may overlap, so a count of running ones decides when
 * GameFlow::IsLoading ends, and a serial number lets an outdated load skip its scene. Once a scene
 * is loaded, a handler sets the menu's screen and the music.
 */
#include "app/flow/LoadingManager.h"

#include "engine/scene/Scenes.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "services/ads/AdsHelper.h"
#include "ui/menu/ScreenManager.h"

namespace Golf::Core {
namespace {

constexpr float FADE_STEP = 0.4f;  // seconds
constexpr float INTERSTITIAL_WAIT = 2;

}  // namespace

int LoadingManager::GetSceneNum() {
    return Scenes::activeIndex();
}

void LoadingManager::OnEnable() {
    Scenes::OnSceneLoaded().Add(this, &LoadingManager::OnSceneLoaded);
}

void LoadingManager::Start() {
    // In the init scene the panel stays up, because the start-up shows its progress and the
    // sign-in buttons there.
    if (GetSceneNum() == GameFlow::SCENE_INDEX_INIT) return;
    panel->gameObject().SetActive(false);
    animator->SetTrigger("FadeIn");
}

void LoadingManager::OnDisable() {
    Scenes::OnSceneLoaded().Remove(this, &LoadingManager::OnSceneLoaded);
}

void LoadingManager::LoadMainMenu(UI::ScreenID id, bool showAd) {
    // Kept until the home scene has loaded, when ShowChosenScreen reads it.
    screenID = id;
    LoadScene(GameFlow::SCENE_INDEX_HOME, showAd);
}

void LoadingManager::LoadScene(int sceneIndex, bool showAd) {
    if (sceneIndex < 0) return;
    GameFlow::BeforeLoadScene()(sceneIndex);
    // Without an ad an empty routine takes its place, so the animation can await it either way.
    StartCoroutine(LoadSceneAnimation(sceneIndex, showAd ? ShowAd() : Routine(), false));
}

Routine LoadingManager::LoadSceneAnimation(int sceneIndex, Routine interstitial, bool immediate) {
    ++runningLoads;
    const int load = ++latestLoad;
    GameFlow::IsLoading() = true;
    panel->ShowLoading();
    co_await FadeLoadingScreenAnimation(true, immediate);
    co_await interstitial;
    // A later load has changed the current level, from which this one's scene would be built.
    if (load == latestLoad) co_await Scenes::LoadAsync(sceneIndex);
    co_await FadeLoadingScreenAnimation(false, immediate);
    // If load 2 starts while load 1 is fading, load 1 skips its scene and brings the count from 2
    // to 1, so the flag stays true until load 2 brings it to 0.
    GameFlow::IsLoading() = --runningLoads > 0;
}

// Both directions play the same two triggers over 0.8 seconds; only the final switch of the panel
// differs. An immediate call does just the switch.
Routine LoadingManager::FadeLoadingScreenAnimation(bool show, bool immediate) {
    if (!immediate) {
        co_await Seconds(FADE_STEP);
        animator->SetTrigger("FadeOut");
        co_await Seconds(FADE_STEP);
        animator->SetTrigger("FadeIn");
    }
    panel->gameObject().SetActive(show);
}

Routine LoadingManager::ShowAd() {
    return ::Services::Ads::AdsHelper::instance().ShowInterstitialCoroutine(INTERSTITIAL_WAIT);
}

void LoadingManager::OnSceneLoaded(int sceneIndex) {
    currentSceneIndex = sceneIndex;
    const bool isHome = sceneIndex == GameFlow::SCENE_INDEX_HOME;
    if (isHome) ShowChosenScreen();
    SwitchMusic(isHome);
}

void LoadingManager::ShowChosenScreen() const {
    if (!UI::ScreenManager::isExist()) return;
    UI::ScreenManager& screens = UI::ScreenManager::instance();
    if (screens.currentScreen()) {
        screens.SetScreen(screenID);
    } else {
        // No screen is up yet, so the choice is left for the screens to start with.
        screens.startScreen = screenID;
    }
}

void LoadingManager::SwitchMusic(bool isHome) {
    using enum SoundIds;
    SoundsAndMusicHolder& audio = SoundsAndMusicHolder::instance();
    // Stopped on every scene load, also from one course to another.
    for (const SoundIds track : {QuestMode, QuestModeWorld2, QuestModeWorld3, BattleMode}) audio.StopMusic(track);
    if (isHome) {
        audio.PlayMusic(MainMenu);
    } else {
        audio.StopMusic(MainMenu);
    }
}

}  // namespace Golf::Core
