#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// Dresses the hits card in the colours of the current world.
class PanelInGameHit final : public Component {
public:
    void Start() override;

    Handle<Graphic> panelBack;
    Handle<Graphic> panelLine;
    Handle<Text> textLabel;

    // By world number less 1; the first world keeps the look it was built with.
    std::vector<Color> skinsBack;
    std::vector<Color> skinsLine;
    std::vector<Color> skinsText;

private:
    Routine ApplySkin();
};

}  // namespace Golf::UI
