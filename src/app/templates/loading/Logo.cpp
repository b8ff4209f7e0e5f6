/*
 * Builds the animated logo: an island with a flag and a ball, and the title above it in separate
 * letters. Two clips move the same nodes: the intro brings them in one after another, and the idle
 * loop, also the default, keeps them in motion.
 */
#include "app/templates/loading/Logo.h"

#include "app/templates/kit/Motion.h"
#include "engine/draw2d/Utf8.h"

namespace Golf::App {
namespace {

constexpr float TITLE_SIZE = 200;
constexpr float LETTER_GAP = 4;
constexpr float IDLE_SECONDS = 3.2f;
constexpr Vec2 HOLE{77, 100};
constexpr Vec3 BALL_REST{-110, 112, 0};

// The title as one node for each letter, so that each can move on its own.
std::vector<Node> AddLetters(Node title) {
    const std::string name = Term("game_title");
    std::vector<Node> letters;
    const Node row = title.Row(LETTER_GAP);
    for (std::string_view rest = name; !rest.empty();) {
        const std::string_view from = rest;
        // Pop shortens `rest` by one character, and the difference in size is that letter's bytes:
        // 5 left before and 3 after means a letter of 2 bytes.
        Utf8::Pop(rest);
        const Node slot = row.Group("Letter");
        const Node letter = slot.Label(std::string(from.substr(0, from.size() - rest.size())), TITLE_SIZE).Outlined();
        // The row arranges the slots, so a letter can move inside its slot without shifting its
        // neighbours.
        slot.rect().SetSize(letter.rect().size());
        letters.push_back(letters.size() < name.size() / 2 ? letter : letter.Tint(Theme::GOLD.top));
    }
    return letters;
}

}  // namespace

Animator& AddLogo(Node logo) {
    const Node green = logo.Group("Green").At(0, -200);
    const Node island = green.Icon("logo/island", 640, 448);
    // The pivot is near the flag's lower left corner, so it grows and sways about its foot in the
    // hole.
    const Node flag = island.Icon("logo/flag", 170, 267).Pivot(0.19f, 0.04f).At(HOLE.x, HOLE.y);
    const Node ball = island.Icon("icons/ball", 84);
    const std::vector<Node> letters = AddLetters(logo.Group("Title").At(0, 300));

    Clip intro = Motion::Pop(island, 0.5f);
    intro.Stretch(flag, {{0.35f, {1, 0, 1}}, {1.1f, Vec3(1), Ease::OutElastic}})
        .Scale(ball, {{0.6f, 0}, {0.75f, 1}})
        .Position(ball, {{0.6f, BALL_REST + Vec3{0, 420, 0}}, {1.6f, BALL_REST, Ease::OutBounce}});
    float start = 0.1f;
    for (const Node& letter : letters) {
        // Letters start 0.07 s apart: the fourth grows from 0.31 to 0.66 s.
        intro.Scale(letter, {{start, 0}, {start + 0.35f, 1, Ease::OutBack}});
        start += 0.07f;
    }

    // Sets every scale and place outright, so it can take over from the intro at any moment. The
    // island makes one swing a round and the flag two, so the loop joins without a jump.
    Clip idle = Clip().Sampled(IDLE_SECONDS, [=](float time) {
        const float angle = time / IDLE_SECONDS * 2 * PI;
        island.Scale(1).At(0, 12 * std::sin(angle));
        flag.Scale(1).Turn(2.5f * std::sin(2 * angle));
        ball.Scale(1).At(BALL_REST.x, BALL_REST.y);
        // A ripple runs through the title, once a round.
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // Letter i rises and falls within half a second, starting at 0.1 * i s: letter 5 moves
            // from 0.5 to 1 s. Up to 28 letters fit into a round of 3.2 s.
            letters[i].Scale(1).At(0, 22 * std::sin(PI * Clamp01(time * 2 - static_cast<float>(i) * 0.2f)));
        }
    });
    idle.Looping();
    return logo.Add<Animator>().Default(idle).OnTrigger("1.Intro", intro).OnTrigger("2.Idle", idle);
}

}  // namespace Golf::App
