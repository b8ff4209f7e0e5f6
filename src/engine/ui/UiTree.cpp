/*
 * Walks the active canvases depth first and hands each enabled graphic to a visitor with the state
 * inherited from above. Targets() records that walk as a list of touch areas, TargetAt() searches
 * it from the back, and PressedBy() turns a hit into the object that handles it.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/Screen.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Canvas.h"

namespace Engine::UiTree {
namespace {

class Walker {
public:
    explicit Walker(const std::function<void(Graphic&, const UiState&)>& visit) : visit(visit) {}

    void Run() {
        for (Canvas* root : Canvas::Roots()) {
            if (root->isActiveAndEnabled()) layers.push_back({root, {.clip = screen}});
        }
        // Lifted canvases join the list as they are found.
        while (!layers.empty()) {
            // On equal orders the first in the list wins. A lifted canvas is found only while its
            // parent is walked, so even with a lower order it paints after that parent's layer.
            const auto lowest =
                std::ranges::min_element(layers, {}, [](const Layer& l) { return l.canvas->sortingOrder; });
            // Copied, because the erase and the pushes inside Descend() invalidate the iterator.
            const Layer layer = *lowest;
            layers.erase(lowest);
            Descend(layer.canvas->gameObject(), layer.state, layer.canvas);
        }
    }

private:
    struct Layer {
        Canvas* canvas;
        UiState state;
    };

    // The state comes by value, so changes made for one object reach its children but not its
    // siblings.
    void Descend(GameObject& object, UiState state, const Canvas* layer) {
        if (!object.activeSelf()) return;
        // The canvas that heads the current layer is let through; otherwise a lifted one would be
        // queued again without end.
        if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas != layer) {
            if (!canvas->enabled()) return;
            if (canvas->overrideSorting) return layers.push_back({canvas, state});
        }

        const Mat4& world = object.transform().localToWorld();
        state.toPixels = worldToPixels * Affine2{Vec2(world[0]), Vec2(world[1]), Vec2(world[3])};
        // All modifiers run before the first graphic is visited, so the order of components on an
        // object does not matter.
        for (Component* component : object.components()) {
            auto* element = component->enabled() ? dynamic_cast<UiElement*>(component) : nullptr;
            if (element) element->Modify(state);
        }
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(object.components()[i]);
            if (graphic && graphic->enabled()) visit(*graphic, state);
        }
        for (GameObject* child : object.children()) Descend(*child, state, layer);
    }

    const std::function<void(Graphic&, const UiState&)>& visit;
    const Rect screen{{}, Screen::size()};
    const Affine2 worldToPixels =
        Affine2::Scaled(Canvas::UNITS_PER_WORLD_UNIT * Canvas::scaleFactor(), screen.centre());
    std::vector<Layer> layers;
};

}  // namespace

void Walk(const std::function<void(Graphic&, const UiState&)>& visit) {
    Walker(visit).Run();
}

std::vector<Target> Targets() {
    std::vector<Target> targets;
    Walk([&](Graphic& graphic, const UiState& state) {
        if (!graphic.raycastTarget || !state.blocksRaycasts) return;
        targets.push_back({&graphic.gameObject(), state, graphic.rectTransform().rect().Inset(graphic.raycastMargins)});
    });
    return targets;
}

const Target* TargetAt(const std::vector<Target>& targets, Vec2 point) {
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        // The area is in the object's space and the clip in pixels, so the point is tested in
        // both.
        const std::optional<Vec2> local = target->state.toPixels.Unmap(point);
        if (local && target->area.Contains(*local) && target->state.clip.Contains(point)) return &*target;
    }
    return nullptr;
}

GameObject* PressedBy(const Target* target) {
    GameObject* object =
        target && target->state.isInteractable ? FindHandler<IPointerHandler>(target->object) : nullptr;
    if (!object) return nullptr;
    // A handler that refuses ends the search; the press does not pass to an object further up.
    for (Component* component : object->components()) {
        const auto* handler = dynamic_cast<IPointerHandler*>(component);
        if (handler && !handler->acceptsPointer()) return nullptr;
    }
    return object;
}

}  // namespace Engine::UiTree
