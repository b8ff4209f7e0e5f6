/*
 * Gives a screen a canvas that starts disabled and a canvas group, and cuts its area down to what
 * the two bars leave free.
 */
#include "app/templates/menu/MenuParts.h"

namespace Golf::App {

Node DressScreen(UI::ScreenBase& screen) {
    const Node node = screen.gameObject();
    screen.canvas = node.Add<Canvas>();
    screen.canvas->SetEnabled(false);
    screen.canvasGroup = node.Add<CanvasGroup>();
    return node;
}

Node AddScreenArea(Node screen) {
    return AddSafeArea(screen).Layer("Area").Stretch({0, TOP_BAR_ROOM, 0, BOTTOM_BAR_ROOM});
}

}  // namespace Golf::App
