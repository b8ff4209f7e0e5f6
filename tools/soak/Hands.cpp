/*
 * Turns what the player sees into touches and commands, with dice choosing among the controls, the
 * ball and random points. Positions come from the look that was passed in and are not refreshed
 * within a gesture. Gestures of the first two fingers end by lifting them, while the resting
 * finger has its own number and can stay down through other gestures. Taps on controls are counted
 * in the journal, and those counts steer later choices.
 */
#include "soak/Hands.h"

#include <algorithm>
#include <sstream>

#include "courses/Shipped.h"
#include "engine/core/Screen.h"
#include "engine/storage/Files.h"

namespace Soak {
namespace {

constexpr int FIRST_FINGER = 0, SECOND_FINGER = 1, RESTING_FINGER = 2;
constexpr float BEYOND_EDGE = 0.05f;  // of the screen: a mouse can be dragged out of the window
constexpr int LONGEST_STROKE = 20;    // frames
constexpr int MOST_HAMMER_TAPS = 6;
// Against a weight of 1 for other controls: one way out among 20 others is tapped half the time.
constexpr float WAY_OUT_WEIGHT = 20;
constexpr float GENTLEST_SHOT = 0.02f;
constexpr float CAREFUL_SHOTS = 0.8f;
constexpr float FULL_POWER_DISTANCE = 8;  // world units

constexpr std::string_view WAYS_OUT[] = {"Close", "Cancel", "Exit",  "Map",    "Arenas",
                                         "Home",  "Ok",     "Guest", "Submit", "Pause.Open"};
constexpr std::string_view TEXTS[] = {
    "Ann",
    "Bob",
    "\b\b\b\b\b\b\b\b\b\b\b\b",
    "\n",
    "  ",
    "Zoë 山田 🏌",
    "<b><size=900>x",
    "{0} {} %s\\\"",
    "\xff\xc3",
    "a name that is far too long for any field that the game has, and then some more"};

Vec2 PlaceOf(const Json& control) {
    return {control["x"].AsFloat(), control["y"].AsFloat()};
}

Vec3 PointOf(const Json& list) {
    return {list[0].AsFloat(), list[1].AsFloat(), list[2].AsFloat()};
}

// One name for all the buttons of a kind: the levels of the map, the rows of a list.
std::string KindOf(const Json& control) {
    const std::string& id = control["id"].AsString();
    // "Level#12" and "Level#40" both give "control Level"; an id with neither mark is kept whole.
    // The prefix keeps these names apart from the screens and windows that the journal counts in
    // the same map.
    return "control " + id.substr(0, id.find_first_of("#("));
}

bool IsWayOut(const Json& control) {
    const std::string& id = control["id"].AsString();
    // Matches any part of the id, with case: "Map" is found in "MapButton" but not in "Bitmap".
    return std::ranges::any_of(WAYS_OUT, [&](std::string_view word) { return id.find(word) != id.npos; });
}

// The shot that the course's replay makes after as many hits.
std::optional<Json> RecordedShot(const Json& level) {
    const auto file = Courses::Shipped::Checkout() / fmt::format("tests/replays/{}.jsonl", level["number"].AsInt());
    // A course without a replay file yields no lines, and so no shot.
    std::istringstream lines(Files::Read(file).value_or(""));
    int hits = 0;
    for (std::string line; std::getline(lines, line);) {
        const Json command = Json::Parse(line);
        // The count goes up only on "shoot" lines, as && stops before it on others. With two hits
        // used, the third shot is returned; past the end of the replay there is none.
        if (command["do"] == "shoot" && level["hitsUsed"] == hits++) return command;
    }
    return std::nullopt;
}

}  // namespace

void Hands::TapControl(const Json& look) {
    const Json::Array& controls = look["controls"].AsArray();
    if (controls.empty()) return TapAnywhere(look);
    // A kind never tapped weighs 1 and one tapped three times 1/4. Tap counts under the same
    // KindOf name, which this relies on.
    Tap(dice.Weighted(controls, [&](const Json& control) { return 1.f / (1 + journal.VisitsTo(KindOf(control))); }));
}

void Hands::TapWayOut(const Json& look) {
    const Json::Array& controls = look["controls"].AsArray();
    if (controls.empty()) return TapAnywhere(look);
    Tap(dice.Weighted(controls, [](const Json& control) { return IsWayOut(control) ? WAY_OUT_WEIGHT : 1; }));
}

void Hands::Hammer(const Json& look) {
    if (look["controls"].size() == 0) return;
    const Json& favourite = dice.OneOf(look["controls"].AsArray());
    // The upper end of an integer Range is excluded, as OneOf needs for its index, so this gives 2
    // to 6 taps.
    for (int taps = dice.Range(2, MOST_HAMMER_TAPS + 1); taps > 0; --taps) {
        Tap(dice.Chance(0.5f) ? favourite : dice.OneOf(look["controls"].AsArray()));
    }
}

void Hands::PressTwoControls(const Json& look) {
    const Vec2 first = PointOfInterest(look), second = PointOfInterest(look);
    phone.Touch("down", first, FIRST_FINGER);
    phone.Touch("down", second, SECOND_FINGER);
    phone.Touch("up", first, FIRST_FINGER);
    phone.Touch("up", second, SECOND_FINGER);
}

void Hands::TapAnywhere(const Json&) {
    const Vec2 point = AnyPoint();
    phone.Touch("down", point, FIRST_FINGER);
    phone.Touch("up", point, FIRST_FINGER);
}

void Hands::Drag(const Json& look) {
    const Vec2 from = PointOfInterest(look), to = AnyPoint();
    const int frames = dice.Range(1, LONGEST_STROKE);
    phone.Touch("down", from, FIRST_FINGER);
    // The last step has a share of 1 and lands on the point where the finger is lifted. With 4
    // steps the shares are 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= frames; ++i) phone.Touch("move", Lerp(from, to, float(i) / frames), FIRST_FINGER);
    phone.Touch("up", to, FIRST_FINGER);
}

void Hands::Pinch(const Json& look) {
    const Vec2 from[] = {PointOfInterest(look), AnyPoint()};
    const Vec2 to[] = {AnyPoint(), AnyPoint()};
    const int frames = dice.Range(1, LONGEST_STROKE);
    const auto touchBoth = [&](std::string_view phase, float share) {
        // The finger numbers also index the two arrays, so they must stay 0 and 1.
        for (int finger : {FIRST_FINGER, SECOND_FINGER})
            phone.Touch(phase, Lerp(from[finger], to[finger], share), finger);
    };
    touchBoth("down", 0);
    for (int i = 1; i <= frames; ++i) touchBoth("move", float(i) / frames);
    touchBoth("up", 1);
}

void Hands::RestOrLiftFinger(const Json& look) {
    if (restingFinger) return LiftFinger();
    restingFinger = PointOfInterest(look);
    phone.Touch("down", *restingFinger, RESTING_FINGER);
    // Stores the new point as it moves, so that LiftFinger later lifts the finger where it really
    // is.
    if (dice.Chance(0.5f)) phone.Touch("move", *(restingFinger = AnyPoint()), RESTING_FINGER);
}

void Hands::LiftFinger() {
    // The finger is forgotten before the touch is sent, so it counts as lifted even if Touch
    // throws.
    if (restingFinger) phone.Touch("up", *std::exchange(restingFinger, {}), RESTING_FINGER);
}

void Hands::Type(const Json&) {
    phone.Try("type", Json::Object{{"text", dice.OneOf(TEXTS)}});
}

void Hands::Shoot(const Json& look) {
    const Json& level = look["level"];
    // The fallback, kept when the careful branch is not taken. In that branch the aim at the hole
    // replaces it, and a recorded shot replaces the aim.
    float yaw = dice.Range(0.f, 360.f);
    float power = dice.Range(GENTLEST_SHOT, 1.f);
    if (dice.Chance(CAREFUL_SHOTS)) {
        const Vec3 way = PointOf(level["hole"]) - PointOf(level["ball"]);
        yaw = YawOf(way);
        // A hole 4 units away gets half power, and one 8 or more away gets full power.
        power = std::clamp(glm::length(way) / FULL_POWER_DISTANCE, GENTLEST_SHOT, 1.f);
        if (const auto recorded = RecordedShot(level)) {
            yaw = (*recorded)["yaw"].AsFloat();
            power = (*recorded)["power"].AsFloat();
        }
    }
    phone.Try("shoot", Json::Object{{"yaw", yaw}, {"power", power}});
}

void Hands::Tap(const Json& control) {
    // Written down before the touches, which may throw, so the journal still names the control
    // that led to a failure.
    journal.Visit(KindOf(control));
    journal.Note(control["id"].AsString());
    phone.Touch("down", PlaceOf(control), FIRST_FINGER);
    phone.Touch("up", PlaceOf(control), FIRST_FINGER);
}

Vec2 Hands::AnyPoint() {
    // On a screen 1000 wide, x runs from -50 to 1050. The braces also fix the order of the two
    // rolls, so a seed repeats the same points.
    return Vec2{dice.Range(-BEYOND_EDGE, 1 + BEYOND_EDGE), dice.Range(-BEYOND_EDGE, 1 + BEYOND_EDGE)} * Screen::size();
}

Vec2 Hands::PointOfInterest(const Json& look) {
    const Json& ball = look["level"]["ballScreen"];
    // With a ball and controls in view, the ball is chosen in 50% of cases, a control in 35% and
    // any point in 15%.
    if (ball.IsArray() && dice.Chance(0.5f)) return {ball[0].AsFloat(), ball[1].AsFloat()};
    if (look["controls"].size() > 0 && dice.Chance(0.7f)) return PlaceOf(dice.OneOf(look["controls"].AsArray()));
    return AnyPoint();
}

}  // namespace Soak
