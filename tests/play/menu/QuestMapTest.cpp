/*
 * Checks the quest map against the player's record: which points are open, how the map scrolls,
 * which pages it draws and where the pin with the avatar sits. Apart from the test of the starting
 * energy, the tests go home, reach the live map through map() and compare it with what can be seen
 * or tapped. Level numbers start at 1 but the points are stored from 0, so level n is
 * mapPoints()[n - 1].
 */
#include "course/data/TracksContainer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "play/menu/MenuTest.h"
#include "ui/map/MapPin.h"
#include "ui/map/ScreenQuestMap.h"

namespace Golf {
namespace {

using Core::GameFlow;

class QuestMapTest : public MenuTest {
protected:
    // Needs the home scene, as the component that is found is dereferenced at once.
    static UI::ScreenQuestMap& map() { return *FindComponent<UI::ScreenQuestMap>(); }
    static float position() { return map().scrollRect->verticalNormalizedPosition(); }
    static std::string Point(int level) { return fmt::format("[Button] Level ({})", level); }

    // In pixels, around all that the object and its children draw.
    static Rect Drawn(const GameObject& root) {
        // Starts inside out, so that the first graphic sets both corners. A root that draws
        // nothing leaves it that way.
        Rect drawn{Vec2(INFINITY), Vec2(-INFINITY)};
        UiTree::Walk([&](Graphic& graphic, const UiState& state) {
            // Climbs from the graphic through its parents until it meets the root. The climb
            // begins at the graphic's own object, so what the root itself draws counts too.
            for (const GameObject* object = &graphic.gameObject(); object; object = object->parent()) {
                if (object != &root) continue;
                const Rect bounds = state.toPixels.Bounds(graphic.rectTransform().rect());
                drawn = {glm::min(drawn.min, bounds.min), glm::max(drawn.max, bounds.max)};
                return;
            }
        });
        return drawn;
    }
};

TEST_F(QuestMapTest, PointsShowTheRecordAndOnlyUnlockedOnesStartALevel) {
    StartAtHome(2);
    const std::vector<UI::ButtonMapPoint*> points = map().mapPoints();
    ASSERT_EQ(std::ssize(points), GameFlow::LEVEL_NUM_TOTAL_HARDCODE);
    EXPECT_EQ(points[1]->status(), UI::ButtonMapStatus::Completed);
    // A score of 60 out of 100 shows as two visible stars.
    EXPECT_EQ(std::ranges::count_if(points[1]->panelStars->stars, [](UI::Star* star) { return star->IsVisible(); }), 2);
    EXPECT_EQ(points[2]->status(), UI::ButtonMapStatus::Active);
    // Of the 130 points two are completed and one is active, which leaves 127 locked.
    EXPECT_EQ(std::ranges::count_if(points, &UI::ButtonMapPoint::IsLocked), 127);

    Tap(Point(4));
    EXPECT_TRUE(Heard("cantDo"));
    EXPECT_FALSE(GameFlow::IsLoading());
    Tap(Point(3));
    EXPECT_TRUE(Heard("levelSelect"));
    UntilScene(GameFlow::SCENE_QUEST_LEVEL);
    EXPECT_EQ(GameFlow::CurrentLevel(), 3);
}

TEST_F(QuestMapTest, FlickFromAPointCoastsWithoutStartingItAndTheMapComesBack) {
    StartAtHome(57);
    // The map opens with level 57, the last one won, at this height, and has to return there at
    // the end of the test.
    EXPECT_NEAR(PlaceOf(Point(57)).y, 480, 1);
    Drag(PlaceOf(Point(57)), PlaceOf(Point(57)) - Vec2(0, 300), 6);
    // Taken at the moment of release, so whatever is added during the next three seconds is the
    // map coasting by itself.
    const float released = position();
    Step(3);
    EXPECT_GT(position(), released + 0.03f);
    // The map has coasted far enough to take the point out of reach, and the touch that began on
    // it has not started its level.
    EXPECT_FALSE(GameFlow::IsLoading() || CanTap(Point(57)));

    Press("PanelMainMenu.shop");
    Press("PanelMainMenu.quest");
    EXPECT_NEAR(PlaceOf(Point(57)).y, 480, 1);
}

TEST_F(QuestMapTest, EveryLevelCanBeReachedOnEveryShapeOfScreen) {
    StartAtHome();
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1170}, {768, 1024}, {1280, 720}}) {
        Screen::SetSize(width, height);
        // One frame lets the layout take up the new size before the map is scrolled.
        driver->Frame();
        for (const UI::ButtonMapPoint* point : map().mapPoints()) {
            map().ScrollToPoint(*point, true);
            EXPECT_TRUE(CanTap(Point(point->levelNum))) << point->levelNum << " at " << width << "x" << height;
        }
    }
}

TEST_F(QuestMapTest, OnlyThePagesAroundTheViewAreDrawn) {
    StartAtHome();
    // Lists the enabled pages from the start of the map to its end, with 0 and 999 standing for
    // the two end pieces that are not in maps().
    const auto drawn = [] {
        std::vector<int> numbers;
        if (map().map0->enabled()) numbers.push_back(0);
        for (const UI::PanelMap* page : map().maps()) {
            if (page->canvas->enabled()) numbers.push_back(page->number);
        }
        if (map().map999->enabled()) numbers.push_back(999);
        return numbers;
    };
    EXPECT_EQ(drawn(), (std::vector{0, 1, 2}));
    map().ScrollTo(0.5f);
    EXPECT_EQ(drawn(), (std::vector{6, 7, 8}));
    map().ScrollTo(1);
    // Page 13 is the last before the end piece and nothing follows that, so two are drawn here
    // instead of three.
    EXPECT_EQ(drawn(), (std::vector{13, 999}));
}

TEST_F(QuestMapTest, PointBeyondTheLastLevelExplainsItself) {
    StartAtHome();
    UI::ButtonMapPoint& point = *map().mapPoints().front();
    // Level 130 is the last, so a point is renumbered to get one beyond it. The control's name
    // follows the number, which is how Press finds it as 131.
    point.SetNum(131);
    Press(Point(131));
    EXPECT_TRUE(Shows("No more levels"));
    Press("WindowAlert.OnClickOk");
    EXPECT_TRUE(Windows().empty());
}

TEST_F(QuestMapTest, RecreatedPointsKeepTheirPlacesAndNumbers) {
    StartAtHome();
    // The handle turns false once its object is destroyed, which shows that the point was really
    // made anew. The copied place is what the new one is compared with.
    const Handle<UI::ButtonMapPoint> old = map().mapPoints()[2];
    const Vec2 place = PlaceOf(Point(3));
    map().RecreateMapPoints();
    Step(0.1);
    EXPECT_FALSE(old);
    EXPECT_EQ(std::ssize(map().mapPoints()), GameFlow::LEVEL_NUM_TOTAL_HARDCODE);
    EXPECT_LT(glm::distance(PlaceOf(Point(3)), place), 0.1f);
}

TEST_F(QuestMapTest, ThePinShowsTheAvatarAndLeavesTheNextNumberInSight) {
    // From the avatar's centre to the next number's, in map units: half the pin's frame and half a two-figure label.
    constexpr float CLEAR = 54 + 36;
    StartAtHome();
    record().UserAvatar = "fox";
    const std::vector<UI::ButtonMapPoint*> points = map().mapPoints();
    // Stops one short of the end, because the last point has no next number to keep clear of.
    for (std::size_t level = 1; level < points.size(); ++level) {
        // The argument is the number of the last level won, so 0 puts the pin on level 1, which is
        // points[0].
        map().UpdateMapPoints(static_cast<int>(level) - 1);
        Step(0.1);
        const std::vector<UI::MapPin*> pins = map().contentMaps->GetComponentsInChildren<UI::MapPin>();
        ASSERT_EQ(pins.size(), 1u) << level;
        const UI::ButtonMapPoint& here = *points[level - 1];
        const UI::ButtonMapPoint& next = *points[level];
        // The same stretch measured in world and in map units gives the scale between them. If two
        // points are 2 apart in the world and 200 on the map, the scale is 0.01, and a world
        // distance of 0.9 is 90 units, exactly CLEAR.
        const float worldPerUnit = glm::distance(Vec2(here.transform().position()), Vec2(next.transform().position())) /
                                   glm::distance(here.GetPosition(), next.GetPosition());
        const Vec2 pin = pins.front()->avatar->transform().position();
        EXPECT_GT(glm::distance(pin, Vec2(next.label->transform().position())) / worldPerUnit, CLEAR) << level;
        EXPECT_EQ(pins.front()->avatar->sprite.name(), "avatars/fox") << level;
    }
    // The pin that is already there must follow a change of avatar without another
    // UpdateMapPoints.
    record().UserAvatar = "owl";
    Step(0.1);
    EXPECT_EQ(map().contentMaps->GetComponentInChildren<UI::MapPin>()->avatar->sprite.name(), "avatars/owl");
}

// The worst case: each loss is of the dearest level so far, and nothing recharges or is won meanwhile.
TEST_F(QuestMapTest, LosingOneAttemptInThreeGetsThroughTwentyLevelsOnTheStartingEnergy) {
    StartAtHome();
    const World::TrackList& courses = *World::TracksContainer::instance().GetTracksFromPack("Quest");
    CurrencyPrice dearest{CurrencyID::Energy, 0};
    for (std::size_t level = 1; level <= 20; ++level) {
        // Levels past the end of the pack use its last course: with 12 courses, level 15 would
        // read index 11.
        const CurrencyPrice price = courses.at(std::min(level, courses.size()) - 1)->data().playPrice;
        ASSERT_EQ(price.id, CurrencyID::Energy);
        dearest.Value = std::max(dearest.Value, price.Value);
        // A loss on every second level makes 10 losses beside 20 wins, one in three of 30
        // attempts. Only a loss is paid for with TryBuy; the level itself just has to be
        // affordable afterwards.
        if (level % 2 == 0) {
            ASSERT_TRUE(CurrenciesManager::instance().TryBuy(dearest)) << "level " << level;
        }
        ASSERT_TRUE(CurrenciesManager::instance().CanBuy(price)) << "level " << level;
    }
}

// Where the path climbs straight on or bends, the pin over the next level must not hide that level's number.
TEST_F(QuestMapTest, ThePinLeavesTheNextLevelsNumberInSight) {
    StartAtHome();
    for (const int levelsWon : {5, 44, 84, 123}) {
        // The map is loaded anew after the record has grown, so that the pin moves to the first
        // level not yet won.
        for (int level = 1; level <= levelsWon; ++level) record().SetLevel({.ID = level, .Score = 60, .ScoreMax = 100});
        GameFlow::instance().LoadMainMenu(UI::ScreenID::quest, false);
        SettleAtHome();
        const GameObject* pin = FindObject("Pin");
        ASSERT_TRUE(pin);
        // After 5 wins the pin stands on level 6, and index 6 holds the point of level 7, whose
        // label reads "7".
        const Text& number = *map().mapPoints()[levelsWon + 1]->label;
        ASSERT_EQ(number.plainText(), std::to_string(levelsWon + 2));
        EXPECT_TRUE(Drawn(*pin).Intersection(Drawn(number.gameObject())).isEmpty()) << "level " << levelsWon + 1;
    }
}

}  // namespace
}  // namespace Golf
