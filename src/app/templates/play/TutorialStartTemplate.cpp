/*
 * Builds the tutorial's hand and gives TutorialStart an animator with three triggers: a swipe, a
 * pull and a fade out. Both gestures move the same nodes, so each clip sets whatever the other may
 * have changed.
 */
#include "app/templates/play/TutorialStartTemplate.h"

#include "app/templates/kit/Kit.h"
#include "course/camera/HomeView.h"
#include "course/tutorial/TutorialStart.h"
#include "engine/motion/Animator.h"

namespace Golf::App {

namespace {

constexpr float HAND_SIZE = 230;
// Shifts the picture so that the fingertip, not the middle of the hand, lies on the origin of its
// group, where the ring is.
constexpr Vec2 HAND_FROM_FINGERTIP{25, -97};
// The finger is invisible from second 2 on, which leaves a pause of 0.2 seconds before the next
// round.
constexpr float ROUND_TIME = 2.2f;

constexpr float SWIPE_HEIGHT = -130;
constexpr Vec2 SWIPE_FROM{-230, SWIPE_HEIGHT};
constexpr Vec2 SWIPE_TO{230, SWIPE_HEIGHT};
// The pull that sinks the first level's ball, as the fixed camera shows it.
constexpr Vec2 PULL_TO{-78, -152};

struct Hand {
    Node all;
    Node finger;
    Node touch;
    Node swipe;
};

// The hand comes down, draws its stroke, lifts and fades, over and over.
Clip Gesture(const Hand& hand, Vec2 from, Vec2 to, bool isSwipe) {
    // Holds the node by value, because the clip plays long after the caller's Hand is gone.
    const auto place = [finger = hand.finger](Vec2 point) { finger.At(point.x, point.y); };
    // The first track brings back the alpha that HAND_HIDE took to 0, and the second hides the
    // swipe picture while aiming. The ring is full at 0.55, just as the stroke starts, and shrinks
    // after it ends at 1.45.
    return Clip()
        .Float(Motion::Alpha(hand.all), {{0, 1}})
        .Float(Motion::Alpha(hand.swipe), {{0, isSwipe ? 0.85f : 0.f}})
        .Float(Motion::Alpha(hand.finger), {{0, 0}, {0.2f, 1}, {1.75f, 1}, {2, 0}, {ROUND_TIME, 0}})
        .Track<Vec2>(place, {{0.55f, from}, {1.45f, to, Ease::InOutCubic}})
        .Scale(hand.finger, {{0.1f, 1.25f}, {0.4f, 1, Ease::OutQuad}, {1.65f, 1}, {1.9f, 1.25f, Ease::OutQuad}})
        .Scale(hand.touch, {{0.35f, 0}, {0.55f, 1, Ease::OutBack}, {1.6f, 1}, {1.7f, 0}})
        .Looping();
}

}  // namespace

void BuildTutorialStart(GameObject& object) {
    // Anchored at the ball's height, so gesture points count from the ball, and the pull can start
    // at zero.
    const Node all = Node(object).Stretch().Group("Hand").Anchored({0.5f, World::HomeView::BALL_HEIGHT}, {}).Hidden();
    const Node swipe = all.Icon("tutorial/swipe", 560, 196).At(0, SWIPE_HEIGHT + 40).Turn(180);
    const Node finger = all.Group("Finger");
    const Hand hand{all, finger, finger.Icon("effects/ring", 120), swipe};
    finger.Icon("tutorial/hand", HAND_SIZE).At(HAND_FROM_FINGERTIP.x, HAND_FROM_FINGERTIP.y);

    object.AddComponent<TutorialStart>().animatorHand =
        all.Add<Animator>()
            .OnTrigger(TutorialStart::HAND_MOVE_CAMERA, Gesture(hand, SWIPE_FROM, SWIPE_TO, true))
            .OnTrigger(TutorialStart::HAND_AIM, Gesture(hand, Vec2(0), PULL_TO, false))
            .OnTrigger(TutorialStart::HAND_HIDE, Clip().Float(Motion::Alpha(all), {{0, 1}, {0.15f, 0}}));
}

}  // namespace Golf::App
