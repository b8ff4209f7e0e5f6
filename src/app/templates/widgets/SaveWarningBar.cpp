/*
 * Builds the warning for a failed save: a hidden red panel with a title, a reason and a hint.
 * SaveWarning sits on the canvas, outside the panel that it gets as a field.
 */
#include "app/templates/widgets/SaveWarningBar.h"

#include "app/templates/kit/Kit.h"
#include "foundation/singletons/KeepAlive.h"
#include "ui/overlay/SaveWarning.h"

namespace Golf::App {

void AddSaveWarningBar() {
    constexpr float WIDTH = 1000, TEXT_WIDTH = 920;
    const Node canvas = MakeCanvas(GameObject::Create("[UI] Save Warning"), Theme::ORDER_SYSTEM);
    canvas.Add<Utilites::KeepAlive>();
    auto& warning = canvas.Add<UI::SaveWarning>();

    const Node panel = AddSafeArea(canvas).Raised(Theme::RED, WIDTH, 220).Top(0, 310).Hidden();
    warning.panel = panel;
    panel.Label(Term("save_failed"), 50).Outlined().MaxWidth(TEXT_WIDTH).At(0, 56);
    // Empty until a reason is set through the field.
    warning.textReason = panel.Label("", 38).MaxWidth(TEXT_WIDTH).At(0, -4);
    panel.Label(Term("save_failed_hint"), 34).MaxWidth(TEXT_WIDTH).At(0, -56);
}

}  // namespace Golf::App
