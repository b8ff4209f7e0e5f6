#pragma once

#include "engine/ui/Canvas.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// One page of the quest map.
class PanelMap final : public Component {
public:
    Handle<Canvas> canvas;
    int number = 0;

    void SetVisible(bool isVisible) { canvas->SetEnabled(isVisible); }
};

}  // namespace Golf::UI
