/*
 * Turns the text of course plans into course data. Parse splits the text into statements, cuts
 * them into courses at each 'course' word and passes each run to ReadCourse. There every statement
 * goes to the items, the route or the settings, whichever knows its word, and one that none knows
 * is an error. The number in the heading decides between quest and battle, and with it the default
 * skin, price, reward and direction of the way.
 */
#include "course/authoring/plan/CoursePlan.h"

#include <algorithm>
#include <span>

#include "course/authoring/SceneryPlacer.h"
#include "course/authoring/plan/PlanItems.h"
#include "course/authoring/plan/PlanRoute.h"
#include "course/data/TracksContainer.h"

namespace Golf::World {
namespace {

constexpr int FIRST_BATTLE_COURSE = 201;
constexpr int LEVELS_PER_WORLD = 40;
constexpr int SKINS = 4;
// A quest course sets off up the screen. A battle's two balls start apart along z, so its course sets off along -x,
// which puts them side by side.
constexpr float QUEST_YAW = 180;
constexpr float BATTLE_YAW = 270;

constexpr CurrencyPrice PLAY_PRICE{CurrencyID::Energy, 1};
constexpr CurrencyPrice QUEST_REWARD{CurrencyID::Coin, 25};

bool IsBattle(int num) {
    return num >= FIRST_BATTLE_COURSE;
}

// Quest courses change skin every 40 numbers: 40 gives skin 1 and 41 gives skin 2. From 121 on
// they keep the fourth. Battles change with each course, so 201 to 204 take skins 1 to 4 and 205
// starts over.
TrackSkinType UsualSkin(int num) {
    const int world = IsBattle(num) ? (num - FIRST_BATTLE_COURSE) % SKINS : (num - 1) / LEVELS_PER_WORLD;
    return static_cast<TrackSkinType>(std::min(world, SKINS - 1) + 1);
}

Quest ReadQuest(Statement& statement) {
    using enum Quest::Type;
    // These two and GOALS go by position in the list of words given to Choice, so all of them must
    // change together.
    constexpr int WITHIN = 4;
    constexpr int USE = 5;
    constexpr Quest GOALS[] = {{Coins, 0},    {Coins, 1},   {Hits, 0},           {Hits, 1},  {Hits},
                               {UsePowerUps}, {DontFlyOut}, {DontTouchCrystals}, {DontDrown}};
    const int goal =
        statement.Choice({"coins", "nocoins", "ace", "lasthit", "within", "use", "nofall", "nocrystal", "nodrown"});

    Quest quest = GOALS[goal];
    if (goal == WITHIN) {
        quest.value = statement.Integer();
        // Hits with 0 stands for 'ace' and with 1 for 'lasthit', so 'within' begins at 2.
        if (quest.value < 2) statement.Fail("within 1 hit is 'ace'");
    }
    // The value is the word's position: 'stepback' is 0 and 'laser' is 3.
    if (goal == USE) quest.value = statement.Choice({"stepback", "magnet", "shield", "laser"});
    quest.reward = QUEST_REWARD;
    if (const auto coins = statement.NumberOption("coins")) quest.reward.Value = static_cast<int>(*coins);
    // Read after the coins, so energy wins when both are given.
    if (const auto energy = statement.NumberOption("energy")) {
        quest.reward = {CurrencyID::Energy, static_cast<int>(*energy)};
    }
    return quest;
}

// False when the statement is not a setting.
bool ReadSetting(Statement& statement, CoursePlan& plan) {
    const std::string& word = statement.word();
    TrackData& course = plan.course;
    if (word == "idea") {
        plan.idea = statement.Rest();
    } else if (word == "hits") {
        plan.startHits = course.startHits = statement.Integer();
    } else if (word == "score") {
        plan.scoreMax = course.scoreMax = statement.Integer();
    } else if (word == "price") {
        course.playPrice.Value = statement.Integer();
    } else if (word == "quest") {
        course.quest = ReadQuest(statement);
    } else if (word == "skin") {
        // Replaces the usual skin set by the heading. The words count from 0 but the skins from 1,
        // so 'sand' is 1 + 1 = 2.
        course.skin = static_cast<TrackSkinType>(statement.Choice({"grass", "sand", "canyon", "snow"}) + 1);
    } else if (word == "difficulty") {
        // The words must stay in the order of the enum, as the position is cast directly.
        const int choice = statement.Choice({"none", "veryeasy", "easy", "medium", "hard", "veryhard"});
        course.difficulty = static_cast<TrackData::Difficulty>(choice);
    } else {
        return false;
    }
    return true;
}

TrackData ReadHeading(Statement& statement) {
    if (statement.word() != "course") statement.Fail("a plan begins with 'course NUMBER NAME'");
    TrackData course;
    course.num = statement.Integer();
    if (course.num < 1) statement.Fail("numbers begin at 1");
    // Without a name, course 12 is called "Level 12".
    course.trackName = statement.hasArgument() ? statement.Rest() : fmt::format("Level {}", course.num);
    course.skin = UsualSkin(course.num);
    // A battle keeps the price and quest that TrackData starts with.
    if (!IsBattle(course.num)) {
        course.playPrice = PLAY_PRICE;
        course.quest.reward = QUEST_REWARD;
    }
    return course;
}

// Takes the statements of one course, the heading first, so the span must not be empty.
CoursePlan ReadCourse(std::span<Statement> statements) {
    CoursePlan plan{.course = ReadHeading(statements.front())};
    PlanRoute route(IsBattle(plan.course.num) ? BATTLE_YAW : QUEST_YAW);
    for (Statement& statement : statements.subspan(1)) {
        if (PlanItems::Knows(statement.word())) {
            // An item belongs to the route's current part, so its place among the statements
            // matters.
            PlanItems::Read(statement, route.current(statement));
        } else if (!route.Read(statement) && !ReadSetting(statement, plan)) {
            statement.Fail("there is no such statement");
        }
        // Whatever a reader left unread in its statement is an error.
        statement.ExpectEnd();
    }

    TrackData& course = plan.course;
    course.parts = route.Finish();
    if (course.parts.empty()) statements.front().Fail("it has no parts");
    for (const TrackPartData& part : course.parts) {
        // Adds 0 or 1 for each item: one with packs counts once, however many it holds.
        for (const ItemOnTrackData& item : part.pickUps) course.coinsCount += item.id == "Coin" || !item.packs.empty();
    }
    // Has to be last: the islands depend on the finished parts and on the skin, which any
    // statement of the plan may still change.
    course.decorations = PlaceScenery(course);
    return plan;
}

}  // namespace

std::vector<CoursePlan> CoursePlan::Parse(std::string_view text, std::string_view fileName) {
    std::vector<Statement> statements = Statement::Split(text, fileName);
    std::vector<CoursePlan> plans;
    for (auto begin = statements.begin(); begin != statements.end();) {
        // The search starts one past the heading, or it would find the same course again. With no
        // further heading it answers the end, and the last course takes all that is left.
        const auto end = std::ranges::find(begin + 1, statements.end(), "course", &Statement::word);
        plans.push_back(ReadCourse({begin, end}));
        begin = end;
    }
    return plans;
}

// Only the first course is answered. Text without a heading is read as course 1, a quest course,
// so bundle plans set off at the quest yaw.
TrackData CoursePlan::Compile(std::string_view text) {
    const std::vector<Statement> statements = Statement::Split(text, "plan");
    const bool hasHeading = !statements.empty() && statements.front().word() == "course";
    return Parse(fmt::format("{}{}", hasHeading ? "" : "course 1\n", text), "plan").front().course;
}

std::string_view PackOfCourse(int num) {
    return IsBattle(num) ? TracksContainer::BATTLE_PACK : TracksContainer::QUEST_PACK;
}

}  // namespace Golf::World
