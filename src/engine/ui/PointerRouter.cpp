/*
 * Follows each finger from press to release and sends the events to the objects found at the
 * press. Press picks one object to drag and one to click, which may differ; Move decides when the
 * touch becomes a drag and takes the press back; Release ends both and decides on the click.
 * Objects are held by handles between and during these steps, since any handler may destroy them.
 * The wheel is routed separately, before the touches.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace Engine {
namespace {

// A handler may destroy or switch off anything, its own object included.
template <class Handler, class Call>
void ForEachHandler(GameObject* object, Call call) {
    if (!object) return;
    // A copy of handles, because a call may change the object's component list. Each component is
    // tested again just before its turn, so one that an earlier handler destroyed or disabled is
    // passed over.
    const std::vector<Handle<Component>> components(object->components().begin(), object->components().end());
    for (Component* component : components) {
        auto* handler = component && component->IsAlive() && component->isActiveAndEnabled()
                            ? dynamic_cast<Handler*>(component)
                            : nullptr;
        if (handler) Log::Guarded([&] { call(*handler); });
    }
}

template <class Handler>
void Send(GameObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    ForEachHandler<Handler>(object, [&](Handler& handler) { (handler.*method)(event); });
}

template <class Handler>
GameObject* HandlerOf(const UiTree::Target* target) {
    // A target that is not interactable yields null instead of a search further down, so it
    // swallows the touch.
    return target && target->state.isInteractable ? UiTree::FindHandler<Handler>(target->object) : nullptr;
}

}  // namespace

void PointerRouter::Route() {
    if (Input::wheel() != 0) RouteWheel();
    for (const Touch& touch : Input::touches()) {
        Pointer& pointer = pointers[touch.finger];
        // Must come before the event is built, which takes its press position from here. It also
        // wipes whatever an earlier touch of the same finger left.
        if (touch.phase == TouchPhase::Began) pointer = {.pressPosition = touch.position};
        const PointerEvent event{touch.finger, touch.position, touch.delta, pointer.pressPosition};

        if (touch.phase == TouchPhase::Began) Press(pointer, touch, event);
        if (touch.delta != Vec2(0)) Move(pointer, event);
        // The stored record is emptied before the handlers run. A touch that begins and ends in
        // one frame still passes through Press, Move and Release in that order.
        if (touch.hasEnded()) Release(std::exchange(pointer, {}), touch, event);
    }
}

void PointerRouter::Press(Pointer& pointer, const Touch& touch, const PointerEvent& event) {
    const std::vector<UiTree::Target> targets = UiTree::Targets();
    const UiTree::Target* target = UiTree::TargetAt(targets, event.position);
    pointer.dragged = HandlerOf<IDragHandler>(target);
    // A wheel touch can drag but never press.
    pointer.pressed = touch.isWheel ? nullptr : UiTree::PressedBy(target);

    ForEachHandler<IDragHandler>(pointer.dragged, [&](IDragHandler& handler) {
        // A handler that returns true claims the touch, as a ScrollView does when it is caught at
        // speed. This happens before OnPointerDown, so the control below never appears pressed;
        // the drag itself can still follow.
        if (handler.OnGrab(event)) pointer.pressed = nullptr;
    });
    Send(pointer.pressed, &IPointerHandler::OnPointerDown, event);
}

void PointerRouter::Move(Pointer& pointer, const PointerEvent& event) {
    if (!pointer.dragged) return;
    if (!pointer.isDragging) {
        // The threshold is scaled to pixels: at a scale of 0.5, 16 units are 8 pixels. Once passed
        // it is not tested again, so a finger that comes back goes on dragging.
        if (glm::distance(event.position, event.pressPosition) < DRAG_THRESHOLD * Canvas::scaleFactor()) return;
        pointer.isDragging = true;
        if (pointer.pressed.get() != pointer.dragged.get()) {
            // The press ends here, and clearing it keeps Release from sending a second OnPointerUp
            // or a click. An object that is both pressed and dragged keeps its press and can still
            // be clicked.
            Send(std::exchange(pointer.pressed, nullptr), &IPointerHandler::OnPointerUp, event);
        }
        Send(pointer.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Send(pointer.dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(const Pointer& pointer, const Touch& touch, const PointerEvent& event) {
    // Worked out before OnPointerUp, whose handlers may change the tree. The targets are gathered
    // anew, so the finger must lift over the same pressed object as it lies now, and a touch that
    // ends in any other phase is no click.
    const bool isClick = pointer.pressed && touch.phase == TouchPhase::Ended &&
                         UiTree::PressedBy(UiTree::TargetAt(UiTree::Targets(), event.position)) == pointer.pressed;
    Send(pointer.pressed, &IPointerHandler::OnPointerUp, event);
    if (isClick) Send(pointer.pressed, &IPointerHandler::OnPointerClick, event);
    if (pointer.isDragging) Send(pointer.dragged, &IDragHandler::OnEndDrag, event);
}

void PointerRouter::RouteWheel() {
    GameObject* taker = HandlerOf<IWheelHandler>(UiTree::TargetAt(UiTree::Targets(), Input::wheelPosition()));
    // With no taker under the pointer, the wheel counts as a pinch.
    if (!taker) return Input::Pinch(Input::wheel());
    ForEachHandler<IWheelHandler>(taker, [](IWheelHandler& handler) { handler.OnWheel(Input::wheel()); });
}

}  // namespace Engine
