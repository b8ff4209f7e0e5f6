/*
 * Recolours the card's back, line and text one frame after the start, from three lists that share
 * one index.
 */
#include "ui/overlay/PanelInGameHit.h"

#include <algorithm>

#include "foundation/flow/GameFlow.h"

namespace Golf::UI {

void PanelInGameHit::Start() {
    StartCoroutine(ApplySkin());
}

Routine PanelInGameHit::ApplySkin() {
    co_await NextFrame();
    const int index = Core::GameFlow::CurrentWorld() - 1;
    // World 1 gives index 0 and is left alone, so the first entry of each list is never read.
    // World 3 gives index 2 and needs three entries in every list; if one is shorter, nothing is
    // recoloured.
    if (index < 1 || index >= std::min({std::ssize(skinsBack), std::ssize(skinsLine), std::ssize(skinsText)}))
        co_return;
    panelBack->color = skinsBack[index];
    panelLine->color = skinsLine[index];
    textLabel->color = skinsText[index];
}

}  // namespace Golf::UI
