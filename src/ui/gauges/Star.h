#pragma once

#include "engine/ui/Image.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// One star of a row; it pops in when it is earned.
class Star final : public Component {
public:
    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool visible);

    void Start() override;

    bool isSound = false;
    Handle<Image> icon;
    float visiblePercent = 0;  // the row's fill from which it shows

private:
    bool isVisible = false;
};

}  // namespace Golf::UI
