#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "ui/lists/ListElement.h"

namespace Golf::UI {

// The content of one tab.
class PanelList : public Component {
public:
    Template originListElement;
    Handle<GameObject> content;  // the rows' parent
    std::vector<Handle<ListElement>> list;

    virtual void Show() {
        gameObject().SetActive(true);
        UpdateUI();
    }
    virtual void Hide() { gameObject().SetActive(false); }
    virtual void UpdateUI() {}
};

// Nothing supplies rankings yet, so this shows only what was built into it.
class PanelLeaderboard final : public PanelList {};

}  // namespace Golf::UI
