/*
 * Builds a star panel and a bar from templates, sets their fill and reads what they show. Both cut
 * a fill above the maximum down to it. The expectations rest on the marks, sizes and offsets given
 * in the builders.
 */
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "ui/gauges/Bar.h"
#include "ui/gauges/PanelStars.h"

namespace Golf::UI {
namespace {

class GaugesTest : public Testing::EngineTest {
protected:
    // Three stars, at the marks of a level's three grades.
    static void BuildStars(GameObject& object) {
        // The panel is added before its stars exist and is never handed them, so it has to collect
        // them itself.
        object.AddComponent<PanelStars>();
        for (const float mark : {0.1f, 0.5f, 0.9f}) {
            GameObject& child = object.AddChild("Star");
            Star& star = child.AddComponent<Star>();
            star.visiblePercent = mark;
            star.icon = child.AddChild("Icon").AddComponent<Image>();
        }
    }

    // A round handle 30 thick, 5 in from each end of a track 400 long.
    static void BuildBar(GameObject& object) {
        RectTransform::Of(object).SetSize({400, 40});
        Bar& bar = object.AddComponent<Bar>();
        bar.isRound = true;
        bar.bar = RectTransform::Of(object);
        bar.handle = RectTransform::Of(object.AddChild("Handle")).SetSize({0, 30}).SetAnchoredPosition({5, 0});
    }

    std::string Shown() const {
        std::string shown;
        for (const Star* star : stars.stars) shown += star->icon->gameObject().activeSelf() ? '*' : '.';
        return shown;
    }

    PanelStars& stars = *Instantiate({"Stars", BuildStars}).GetComponent<PanelStars>();
};

TEST_F(GaugesTest, EachStarShowsFromItsMarkAndPopsInWhenEarned) {
    // The fill equals the second star's mark, which is enough to show it.
    stars.SetFill(0.5f);
    StepFrames();
    EXPECT_EQ(Shown(), "**.");

    stars.SetFill(0.95f);
    const Transform& third = stars.stars.back()->icon->transform();
    EXPECT_EQ(Shown(), "***");
    // The icon is active at once but starts at scale 0 and grows.
    EXPECT_EQ(third.localScale(), Vec3(0));
    Step(1.1);
    EXPECT_EQ(third.localScale(), Vec3(1));

    stars.SetFill(7);
    EXPECT_EQ(stars.fill(), stars.maxFill);
    stars.SetFill(0);
    EXPECT_EQ(Shown(), "...");
}

TEST_F(GaugesTest, RoundBarIsNeverShorterThanItIsThickAndFullFitsTheTrack) {
    Bar& bar = *Instantiate({"Bar", BuildBar}).GetComponent<Bar>();
    const auto length = [&bar] { return bar.handle->size().x; };
    // An empty bar has no length at all; the least length of 30 applies only once something is
    // filled.
    EXPECT_EQ(length(), 0);
    bar.SetFill(0.01f);
    // 1% of the 390 available (400 less 5 at each end) would be 3.9, so the handle's thickness
    // decides.
    EXPECT_GE(length(), 30);
    bar.SetFill(1);
    EXPECT_FLOAT_EQ(length(), 400 - 2 * 5);
    bar.SetFill(3);
    EXPECT_EQ(bar.fill(), 1);
}

}  // namespace
}  // namespace Golf::UI
