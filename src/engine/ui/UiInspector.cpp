/*
 * Lists what can be pressed and read by walking the UiTree, so tests see the order and state that
 * painting and touch routing use. Controls() works on one snapshot of the touch targets and gives
 * each its id; FindControl() builds that whole list again on each call.
 */
#include "engine/ui/UiInspector.h"

#include <map>
#include <set>

#include "engine/input/PointerEvent.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace Engine::UiInspector {
namespace {

std::string IdOf(const GameObject& object) {
    for (Component* component : object.components()) {
        const auto* handler = dynamic_cast<IPointerHandler*>(component);
        if (handler && !handler->controlId().empty()) return handler->controlId();
    }
    return object.name;
}

}  // namespace

std::vector<Control> Controls() {
    std::vector<Control> controls;
    std::set<const GameObject*> listed;
    std::map<std::string, int> counts;
    const std::vector<UiTree::Target> targets = UiTree::Targets();
    for (const UiTree::Target& target : targets) {
        const GameObject* object = UiTree::PressedBy(&target);
        const Vec2 centre = target.state.toPixels(target.area.centre());
        // The frontmost target at the centre may be another one, such as a label on a button, so
        // the comparison is between the objects that would take the press.
        if (!object || UiTree::PressedBy(UiTree::TargetAt(targets, centre)) != object) continue;
        if (!listed.insert(object).second) continue;

        const std::string id = IdOf(*object);
        // Only reachable controls are counted: with three named "Buy" and the first covered, the
        // other two become "Buy" and "Buy#2".
        const int count = ++counts[id];
        controls.push_back({count == 1 ? id : id + "#" + std::to_string(count), centre});
    }
    return controls;
}

std::optional<Control> FindControl(std::string_view id) {
    for (const Control& control : Controls()) {
        if (control.id == id) return control;
    }
    return std::nullopt;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    UiTree::Walk([&](Graphic& graphic, const UiState& state) {
        const auto* label = dynamic_cast<const Text*>(&graphic);
        if (!label || label->text().empty() || state.alpha * label->color.a <= 0) return;
        if (state.toPixels.Bounds(label->rectTransform().rect()).Intersection(state.clip).isEmpty()) return;
        texts.push_back(label->plainText());
    });
    return texts;
}

}  // namespace Engine::UiInspector
