#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "ui/map/ButtonMapPoint.h"
#include "ui/map/PanelMap.h"
#include "ui/menu/ScreenBase.h"

namespace Golf::UI {

// The quest levels along a path that climbs through pages of map. Only the page in view and its two neighbours are
// drawn, so a page must be at least as tall as any screen.
class ScreenQuestMap final : public ScreenBase {
public:
    ScreenQuestMap() : ScreenBase(ScreenID::quest) {}

    int mapIndex = 0;  // of the page in view
    Handle<GameObject> contentMaps;
    Handle<ScrollView> scrollRect;
    Handle<Canvas> map0;    // below the first page
    Handle<Canvas> map999;  // above the last
    Template originButton;

    std::vector<PanelMap*> maps() const { return contentMaps->GetComponentsInChildren<PanelMap>(true); }
    std::vector<ButtonMapPoint*> mapPoints() const {
        return contentMaps->GetComponentsInChildren<ButtonMapPoint>(true);
    }

    void UpdateScreen() override;
    void UpdateMapPoints(int currentLevel);
    void ScrollToPoint(const ButtonMapPoint& point, bool immediate);
    // Vertical positions run from 0 at the bottom to 1 at the top.
    void ScrollTo(float position) { scrollRect->SetVerticalNormalizedPosition(position); }
    void OnScroll(float position);
    int GetMapIndex(float position) const;
    void UpdateMapsVisibility(int index);

    // For the map's author: numbers the points from 1, and replaces each with a new copy of `originButton`.
    void UpdateMapPointsEditor();
    void RecreateMapPoints();

    void Awake() override;
    void Start() override;

private:
    Routine UpdateScreenDelay();
    // That level's point, else the first; null on an empty map.
    const ButtonMapPoint* FindPoint(int levelNum) const;
    void StopScrolling();

    int pageCount = 0;
};

}  // namespace Golf::UI
