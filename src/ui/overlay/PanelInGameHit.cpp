#include "ui/overlay/PanelInGameHit.h"

#include "foundation/flow/GameFlow.h"

namespace Golf::UI {

void PanelInGameHit::Start() {
    StartCoroutine(ApplySkin());
}

Routine PanelInGameHit::ApplySkin() {
    co_await NextFrame();
    const int index = Core::GameFlow::CurrentWorld() - 1;
    if (index < 1 || index >= std::ssize(skins)) co_return;
    panelBack->color = skins[index].back;
    panelLine->color = skins[index].line;
    textLabel->color = skins[index].text;
}

}  // namespace Golf::UI
