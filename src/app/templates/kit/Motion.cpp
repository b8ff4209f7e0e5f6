/*
 * Makes the clips and endless movements that the interface's builders share. The one-shot
 * movements only return a Clip for the caller's animator, while the lasting ones go through
 * Cycling, which adds an Animator to the node and loops a pose over a share of the period.
 */
#include "app/templates/kit/Motion.h"

#include "engine/ui/CanvasGroup.h"

namespace Golf::App::Motion {
namespace {

// Calls `pose` with a share that runs from 0 to 1, over and over.
Node Cycling(Node node, float period, std::function<void(float)> pose) {
    // `period` must be above 0, as the time is divided by it.
    node.Add<Animator>().Default(Clip().Sampled(period, [=](float time) { pose(time / period); }).Looping());
    return node;
}

// Repeats with each whole share, so a phase may push the share past 1 without a jump.
float Wave(float share) {
    return std::sin(share * 2 * PI);
}

}  // namespace

std::function<void(float)> Alpha(Node node) {
    auto* existing = node.object().GetComponent<CanvasGroup>();
    // A group that is already there is shared, so its other settings stay in force.
    const Handle<CanvasGroup> group = existing ? *existing : node.Add<CanvasGroup>();
    return [group](float alpha) {
        if (group) group->alpha = alpha;
    };
}

Clip Pop(Node node, float seconds) {
    return Clip().Scale(node, {{0, 0}, {seconds, 1, Ease::OutBack}});
}

Clip Bump(Node node, float scale) {
    return Clip().Scale(node, {{0, 1}, {0.1f, scale, Ease::OutQuad}, {0.35f, 1, Ease::OutBack}});
}

Clip Press(Node node) {
    return Clip().Scale(node, {{0, 1}, {Theme::PRESS_SECONDS, Theme::PRESSED_SCALE, Ease::OutQuad}});
}

Clip Release(Node node) {
    return Clip().Scale(node, {{0, Theme::PRESSED_SCALE}, {Theme::RELEASE_SECONDS, 1, Ease::OutBack}});
}

Node Spinning(Node node, float secondsPerTurn) {
    return Cycling(node, secondsPerTurn, [node](float share) { node.Turn(-360 * share); });
}

Node Breathing(Node node, float swell, float period) {
    return Cycling(node, period, [=](float share) { node.Scale(1 + swell * Wave(share)); });
}

Node Bobbing(Node node, float height, float period, float phase) {
    RectTransform* rect = &node.rect();
    // The rest position is read once, here: place the node first, since a later placement is
    // overwritten while it bobs.
    const Vec2 rest = rect->anchoredPosition();
    return Cycling(node, period, [=](float share) {
        rect->SetAnchoredPosition(rest + Vec2{0, height * Wave(share + phase)});
    });
}

Node Twinkling(Node node, float period, float phase) {
    // Swings between 0.3 and 1 times the full size.
    return Cycling(node, period, [=](float share) { node.Scale(0.65f + 0.35f * Wave(share + phase)); });
}

}  // namespace Golf::App::Motion
