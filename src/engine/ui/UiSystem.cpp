/*
 * Runs the interface's frame: BeginFrame() refits the root canvases before it routes pointers, so
 * touches meet rectangles of the current size. Layout is settled at the end of the frame and again
 * before painting, which walks the tree back to front.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/PerRun.h"
#include "engine/core/Screen.h"
#include "engine/draw2d/Painter.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiTree.h"

namespace Engine::UiSystem {
namespace {

constexpr float OVERHANG = 48;  // canvas units by which lips, shadows and outlines may leave their rectangle

struct FittedScreen {
    Vec2 size;
};

}  // namespace

void BeginFrame() {
    // The exchange stores the new size and yields the previous one, so the roots are refitted only
    // after a change.
    if (std::exchange(PerRun<FittedScreen>().size, Screen::size()) != Screen::size()) {
        for (Canvas* root : Canvas::Roots()) root->FitToScreen();
    }
    Input::BeginFrame();
    PerRun<PointerRouter>().Route();
}

void EndFrame() {
    LayoutGroup::ArrangeDirty();
}

void Paint(Painter& painter) {
    LayoutGroup::ArrangeDirty();
    const Painter::State before = painter.state;
    const float scale = Canvas::scaleFactor();
    UiTree::Walk([&](Graphic& graphic, const UiState& state) {
        const Rect rect = graphic.rectTransform().rect();
        // Tested with the overhang: a 100 by 40 rectangle counts as 196 by 136.
        const Rect reach = state.toPixels.Bounds(rect.Inset(Insets::All(-OVERHANG)));
        if (state.alpha * graphic.color.a <= 0 || reach.Intersection(state.clip).isEmpty()) return;
        painter.state = {state.toPixels, scale, Color::White().WithAlpha(state.alpha), state.clip};
        graphic.Paint(painter, rect);
    });
    painter.state = before;
}

}  // namespace Engine::UiSystem
