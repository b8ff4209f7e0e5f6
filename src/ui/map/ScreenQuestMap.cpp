/*
 * Scrolls the quest map, draws only the pages near the view and updates the level points. Start
 * jumps to the player's level, UpdateScreen refreshes pages and points a frame later, and
 * scrolling reports back through OnScroll, which changes page visibility when the index moves.
 * Awake must count the pages first, since the index is derived from that count.
 */
#include "ui/map/ScreenQuestMap.h"

#include "engine/motion/Tween.h"
#include "foundation/progress/ProgressManager.h"

namespace Golf::UI {
namespace {

constexpr const char* SCROLL_TWEEN = "quest_map_scroll";
constexpr float SCROLL_TIME = 0.5f;

}  // namespace

void ScreenQuestMap::Awake() {
    ScreenBase::Awake();
    pageCount = static_cast<int>(maps().size());
    scrollRect->onValueChanged.Add(this, &ScreenQuestMap::OnScroll);
    // Grabbing the map stops the running scroll tween, so it does not pull against the player's
    // finger.
    scrollRect->onGrabbed.Add(this, &ScreenQuestMap::StopScrolling);
}

// Opens where the player is: a flight up from level 1 would have every page on the way drawn for one frame.
void ScreenQuestMap::Start() {
    if (const ButtonMapPoint* point = FindPoint(ProgressManager::playerData().CurrentLevel()))
        ScrollToPoint(*point, true);
}

void ScreenQuestMap::UpdateScreen() {
    StartCoroutine(UpdateScreenDelay());
}

Routine ScreenQuestMap::UpdateScreenDelay() {
    co_await NextFrame();
    UpdateMapsVisibility(mapIndex);
    UpdateMapPoints(ProgressManager::playerData().CurrentLevel());
}

void ScreenQuestMap::UpdateMapPoints(int currentLevel) {
    for (ButtonMapPoint* point : mapPoints()) {
        point->UpdateStatus(currentLevel, ProgressManager::playerData().GetLevelPercent(point->levelNum));
    }
    // FindPoint falls back to the first point when there is no match, so level 0 is excluded here
    // to leave the view where it is.
    if (const ButtonMapPoint* target = FindPoint(currentLevel); target && currentLevel != 0)
        ScrollToPoint(*target, false);
}

void ScreenQuestMap::ScrollToPoint(const ButtonMapPoint& point, bool immediate) {
    const float view = scrollRect->rectTransform().size().y;
    // Position 0 centres the view half a screen above the bottom, and 1 half a screen below the
    // top. With a view of 1000 and content of 5000 the range is 500 to 4500, so a point at 2500
    // gives 0.5.
    const float target = InverseLerp(view / 2, scrollRect->content->size().y - view / 2, point.GetPosition().y);
    // Comes before both branches, since an earlier tween left running would overwrite the new
    // position.
    StopScrolling();
    if (immediate) return ScrollTo(target);
    Tween::Value(gameObject(), scrollRect->verticalNormalizedPosition(), target, SCROLL_TIME,
                 [this](float position) { ScrollTo(position); })
        .Named(SCROLL_TWEEN)
        .Eased(Ease::OutCubic);
}

void ScreenQuestMap::OnScroll(float position) {
    const int index = GetMapIndex(position);
    // Stores the new index and compares it with the old one, so visibility is recomputed only when
    // the page changes.
    if (std::exchange(mapIndex, index) != index) UpdateMapsVisibility(index);
}

int ScreenQuestMap::GetMapIndex(float position) const {
    // With 5 pages, 0.5 gives page 2 and exactly 1 gives 5, one past the last page. Below 0, floor
    // gives -1 rather than 0.
    return static_cast<int>(std::floor(static_cast<float>(pageCount) * position));
}

void ScreenQuestMap::UpdateMapsVisibility(int index) {
    const int shown = std::max(index, 0);
    int page = 0;
    // Clamping treats a scroll below the bottom as page 0. At index 5 of 5, page 4 is still within
    // one step and stays drawn.
    for (PanelMap* map : maps()) map->SetVisible(std::abs(page++ - shown) <= 1);
    map0->SetEnabled(index < 2);
    // The upper map is needed on the last page and at the index one past it.
    map999->SetEnabled(shown == pageCount - 1 || shown == pageCount);
}

void ScreenQuestMap::UpdateMapPointsEditor() {
    // Counted again here, so this does not depend on Awake having run.
    pageCount = static_cast<int>(maps().size());
    int number = 0;
    for (ButtonMapPoint* point : mapPoints()) point->SetNum(++number);
}

void ScreenQuestMap::RecreateMapPoints() {
    if (!originButton) return;
    // The points are a vector collected before the loop, so adding and destroying objects does not
    // disturb the iteration.
    for (ButtonMapPoint* old : mapPoints()) {
        Instantiate(originButton, old->gameObject().parent()).transform().SetPosition(old->transform().position());
        // Destroyed at once, so the renumbering below does not count the old points along with
        // their copies.
        DestroyImmediate(old->gameObject());
    }
    UpdateMapPointsEditor();
}

const ButtonMapPoint* ScreenQuestMap::FindPoint(int levelNum) const {
    const std::vector<ButtonMapPoint*> points = mapPoints();
    const auto found = std::ranges::find(points, levelNum, &ButtonMapPoint::levelNum);
    if (found != points.end()) return *found;
    return points.empty() ? nullptr : points.front();
}

void ScreenQuestMap::StopScrolling() {
    Tween::Stop(gameObject(), SCROLL_TWEEN);
}

}  // namespace Golf::UI
