/*
 * Runs the beginning and end of a quest level as routines that pause between steps, so that
 * messages, windows and panels follow one another. The opening readies camera, ball and course
 * before it shows the play window, and starting play asks the controller for the Overview phase. A
 * win is announced, given its bonus, shown and then stored, in that order. Running out of hits
 * brings an offer of more or the lose window, and playing on returns to Aiming. The controller's
 * score sheet is the state these steps share.
 */
#include "course/level/QuestFlow.h"

#include "course/ball/Ball.h"
#include "course/camera/CameraController.h"
#include "course/hud/IQuestHud.h"
#include "course/items/pickups/PickUpGift.h"
#include "course/level/LevelController.h"
#include "course/quests/QuestManager.h"
#include "course/track/TrackConstructor.h"
#include "engine/core/Log.h"
#include "engine/storage/Localization.h"
#include "foundation/events/EventsController.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "services/analytics/Analytics.h"

namespace Golf::World {

using Panel = IQuestHud::Panel;
using Services::Analytics;

namespace {

constexpr Vec3 QUEST_CAMERA_OFFSET{0, -0.05f, 0};
constexpr float PLAY_WINDOW_DELAY = 1;
constexpr float COMMENT_DELAY = 0.2f;
constexpr float WIN_MESSAGE_PAUSE = 1;
constexpr float PANEL_SWAP_PAUSE = 0.5f;

bool IsHoleInOne(const LevelData& data) {
    return data.hitsUsed == 1;
}

// Holed with the first shot and 3 hits left, this gives 3 times POINTS_UNUSED_HIT plus
// POINTS_HOLE_IN_ONE; from the second shot on, only the unused hits count.
int WinBonus(const LevelData& data) {
    const auto& balance = ProgressManager::gameData().balance;
    return data.hits * balance.POINTS_UNUSED_HIT + (IsHoleInOne(data) ? balance.POINTS_HOLE_IN_ONE : 0);
}

struct Verdict {
    const char* titleTerm;
    SoundIds comment;
};

// The hole in one is tested first, so it keeps its own title even when that single shot was also
// the last hit.
Verdict Judge(const LevelData& data) {
    if (IsHoleInOne(data)) return {"game_label_hole_in_one", SoundIds::commentHoleInOne};
    if (data.hits > 0) return {"game_label_great_shoot", SoundIds::commentInHoleGood};
    return {"game_label_you_made_it", SoundIds::commentInHoleBad};
}

}  // namespace

Routine QuestFlow::StartQuestMode() {
    level.cameraController().target->transform().SetRotation({}).SetPosition(level.startPad() + QUEST_CAMERA_OFFSET);
    level.ball().SetVisible(false);
    level.ball().ToStartPosition();
    HideTakenGift();
    // At scale 0 the course is in place but cannot be seen.
    level.track().transform().SetLocalScale(0);

    level.ui().HidePanel(Panel::TopInGame, false);
    level.ui().ShowPanel(Panel::TopMainMenu, true);
    level.ui().ShowPanel(Panel::Bottom, true);
    co_await Seconds(PLAY_WINDOW_DELAY);

    level.StartPlayShow();
    SoundsAndMusicHolder::instance().PlayMusic(LevelController::GetLevelMusicID());
}

// Either the sheet's flag or the lookup by level number is enough to hide the gift. A course may
// have none, hence the null check.
void QuestFlow::HideTakenGift() {
    if (!level.data().isGiftTaken && !LevelController::isGiftTaken(level.data().levelNum)) return;
    auto* gift = FindComponent<PickUpGift>();
    Log::Info("[Level] Gift is already Taken! Hiding.. Gift find ={}", Log::Bool(gift));
    if (gift) gift->gameObject().SetActive(false);
}

void QuestFlow::StartPlay() {
    level.ui().HidePanel(Panel::TopMainMenu, true);
    level.ui().ClosePlayWindow();
    level.SetState(LevelState::Overview);
    Analytics::SendLevelStart(level.data().levelNum);
}

Routine QuestFlow::WinHitsBonus() {
    LevelData& data = level.data();
    // Worked out before the first wait, in the same step as the verdict, so that both rest on the
    // same counts.
    const int bonus = WinBonus(data);
    AnnounceWin();
    co_await Seconds(WIN_MESSAGE_PAUSE);

    if (bonus > 0) {
        const std::string text = fmt::format("+{} {}!", bonus, Localization::Text("shop_points"));
        level.ui().messageLine().ShowAnimated(text, LevelController::MESSAGE_TIME);
    }
    // The bonus has to be in the score before the win window opens and the record is stored, since
    // the stars of both come from it.
    level.AddPoints(bonus);
    co_await Seconds(WIN_MESSAGE_PAUSE);

    // A quest completed in an earlier attempt stays completed, whatever the manager says about
    // this one.
    data.questCompleted = data.questCompleted || QuestManager::instance().IsQuestCompleted();
    level.ui().OpenWinWindow(data);
    level.ui().HidePanel(Panel::TopInGame, false);
    co_await Seconds(PANEL_SWAP_PAUSE);

    level.ui().ShowPanel(Panel::TopMainMenu, true);
    StoreWin();
}

void QuestFlow::AnnounceWin() {
    const Verdict verdict = Judge(level.data());
    auto& audio = SoundsAndMusicHolder::instance();
    audio.PlaySound(SoundIds::holeInOne);
    audio.PlaySound(verdict.comment, COMMENT_DELAY);
    audio.StopMusic(LevelController::GetLevelMusicID());
    level.ui().messageLine().ShowAnimated(Localization::Text(verdict.titleTerm), LevelController::MESSAGE_TIME);
}

void QuestFlow::StoreWin() {
    LevelData& data = level.data();
    // Must be read before the save, as it asks whether the stored list already reaches this level.
    // With 5 stored levels, number 4 is a replay and number 5 a first win.
    const bool isFirstWin = data.levelNum >= std::ssize(ProgressManager::playerData().Levels);
    ProgressManager::SaveLevel(data.ToSave());
    Analytics::SendLevelCompleteWithScore(data.levelNum, data.score);
    if (isFirstWin) Analytics::SendLevelUp(data.levelNum);
    EventsController::Broadcast(EventsType::OnLevelComplete);

    // Some quests are only judged by that event. Unless the record learns of them, their prize is paid every time.
    if (!data.questCompleted && QuestManager::instance().IsQuestCompleted()) {
        data.questCompleted = true;
        ProgressManager::SaveLevel(data.ToSave());
    }
}

// The lose window opens at once only if the extra hits were already used, and that mark is then
// cleared; otherwise the player is offered more hits first.
Routine QuestFlow::BeforeLoseDelay() {
    IQuestHud& ui = level.ui();
    if (ui.IsAdditionalHitsUsed()) {
        ui.ResetAdditionalHits();
        ui.OpenLoseWindow(level.data());
    } else {
        ui.OpenAdditionalHitsWindow(level.data());
    }
    SoundsAndMusicHolder::instance().StopMusic(LevelController::GetLevelMusicID());
    SoundsAndMusicHolder::instance().PlayMusic(SoundIds::QuestModeEnd);
    ui.HidePanel(Panel::TopInGame, false);
    co_await Seconds(PANEL_SWAP_PAUSE);
    level.ui().ShowPanel(Panel::TopMainMenu, true);
}

Routine QuestFlow::PlayOnDelay(int hits) {
    // The hits must be there before Aiming is entered, because that phase sends a player without
    // any straight back to Lose.
    level.AddHits(hits);
    level.SetState(LevelState::Aiming);
    SoundsAndMusicHolder::instance().PlayMusic(LevelController::GetLevelMusicID());
    level.ui().HidePanel(Panel::TopMainMenu, false);
    co_await Seconds(PANEL_SWAP_PAUSE);
    level.ui().ShowPanel(Panel::TopInGame, true);
}

Routine QuestFlow::LoseGameDelay() {
    level.ui().OpenLoseWindow(level.data());
    Analytics::SendLevelLose(level.data().levelNum);
    co_await Seconds(PANEL_SWAP_PAUSE);
}

}  // namespace Golf::World
