/*
 * Turns what a player does into JSON commands and hands them to `Do`, which may lead to a game in
 * this process or in another. Waiting, tapping and looking are thin wrappers over it, and the
 * longer routines are built from them. The shots come from the course's recorded bot moves, picked
 * by where the ball lies at that moment.
 */
#include "play/battle/Golfer.h"

#include <algorithm>

#include "battle/bot/BotBall.h"
#include "course/data/CourseFile.h"
#include "course/data/TrackData.h"
#include "engine/storage/Assets.h"
#include "foundation/flow/GameFlow.h"

namespace Testing {

using namespace Engine;
using namespace Golf;

namespace {

// Seconds; longer than a search or a course can last.
constexpr double LONGEST_WAIT = 150;
constexpr double GLANCE = 0.1;

Vec3 PointOf(const Json& list) {
    return {list[0].AsFloat(), list[1].AsFloat(), list[2].AsFloat()};
}

// Within the recorded radius it aims straight at the hole, with power from the distance. Farther
// out it repeats the recorded move whose position is nearest to the ball, so a ball that strays
// still gets a shot.
Json ChooseShot(const Battle::BotLevelData& recorded, Vec3 ball, Vec3 hole) {
    const auto shot = [](float yaw, float power) {
        return Json::Object{{"do", "shoot"}, {"yaw", yaw}, {"power", power}};
    };
    const float distance = glm::distance(ball, hole);
    if (distance <= recorded.RadiusNearHole)
        return shot(YawOf(hole - ball), Battle::BotBall::DistanceToPower(distance));
    const auto nearest = std::ranges::min(
        recorded.MovesList, {}, [ball](const Battle::BotMove& move) { return glm::distance(move.Position, ball); });
    // Recorded angles point backwards: a move at 30 is shot at yaw 210.
    return shot(nearest.Angle + 180, nearest.Power);
}

}  // namespace

void Golfer::SignUp(std::string_view nickname) {
    Until("control", "PanelLoading.OnClickGuest");
    // The record is set while the loading panel still waits for the guest tap, so the home scene
    // opens with it in place.
    Do(Json::Parse(R"({"do":"record","set":{"Tutorial":{"StartStage":99},"Levels":[{"ID":0},{"ID":1,"Score":500}]}})"));
    Tap("PanelLoading.OnClickGuest");
    Until("scene", Core::GameFlow::SCENE_INDEX_HOME);
    Tap("PanelMainMenu.battle");
    Until("control", "PanelInputField.OnClickSave");
    Step(1);
    Tap("Nickname");
    Do(Json::Object{{"do", "type"}, {"text", nickname}});
    Tap("PanelInputField.OnClickSave");
    Until("control", "PanelBattleArena.OnClickBattle");
}

// Overview has to come first, or an Aiming state left from the previous course would pass for the
// new one.
void Golfer::UntilPlayBegins() {
    Until("state", "Overview");
    Until("state", "Aiming");
}

void Golfer::HoleOut(const std::function<void(float distance)>& beforeShot) {
    const int number = Look()["level"]["number"].AsInt();
    const auto course = Assets::Load<World::TrackData>(World::CourseFile::AssetName("Battle", number));
    for (Json level = Look()["level"]; level["state"] != "InHole"; level = Look()["level"]) {
        try {
            if (level["state"] == "Aiming") {
                const Vec3 ball = PointOf(level["ball"]);
                const Vec3 hole = PointOf(level["hole"]);
                if (beforeShot) beforeShot(glm::distance(ball, hole));
                // Ball and hole were read before the callback, which may take its time. A shot
                // refused by then throws, and the next turn looks afresh.
                Do(ChooseShot(course.botData.value(), ball, hole));
            }
        } catch (const std::runtime_error&) {
            // The time ran out under the finger, or a prop took the ball away.
        }
        Step(GLANCE);
    }
}

void Golfer::SendEmoji() {
    Tap("UIPanelChat.SwitchPanelVisibility");
    Step(0.5);
    Tap("UIElementEmoji.OnClickEmoji#3");
}

// Waits for the control itself, so callers need no wait of their own.
void Golfer::Tap(std::string_view control) {
    Until("control", control);
    Do(Json::Object{{"do", "tap"}, {"control", control}});
}

void Golfer::Until(std::string_view kind, const Json& what) {
    Do(Json::Object{{"do", "until"}, {std::string(kind), what}, {"timeout", LONGEST_WAIT}});
}

void Golfer::Step(double seconds) {
    Do(Json::Object{{"do", "step"}, {"seconds", seconds}});
}

Json Golfer::Look() {
    return Do(Json::Object{{"do", "look"}});
}

}  // namespace Testing
