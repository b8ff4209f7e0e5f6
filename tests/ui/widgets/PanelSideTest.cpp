/*
 * Steps a sliding panel through time and checks its height and whether its object is active.
 */
#include "ui/widgets/PanelSide.h"

#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace Golf::UI {
namespace {

class PanelSideTest : public Testing::EngineTest {
protected:
    static void Build(GameObject& object) {
        RectTransform::Of(object).SetAnchoredPosition({0, 100});
        object.AddComponent<PanelSide>().hidePositionOffset = {0, 300};
    }

    float y() const { return panel.rect->anchoredPosition().y; }

    PanelSide& panel = *Instantiate({"Bar", Build}).GetComponent<PanelSide>();
};

TEST_F(PanelSideTest, SlidesInOnceAndSwitchesOffAfterSlidingOut) {
    EXPECT_FALSE(panel.gameObject().activeSelf());
    panel.Show(true);
    // The slide begins at the resting height plus the hide offset: 100 + 300.
    EXPECT_EQ(y(), 400);
    Step(0.5);
    // Must not restart a slide under way, which would put the panel back at 400.
    panel.Show(true);
    EXPECT_LT(y(), 200);
    Step(0.6);
    EXPECT_EQ(y(), 100);

    panel.Hide(true);
    Step(0.5);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    Step(0.6);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(PanelSideTest, ShownAtOnceDuringASlideOutItStays) {
    panel.Show(false);
    panel.Hide(true);
    Step(0.5);
    // Has to cancel the running slide-out, which would otherwise switch the object off during the
    // next second.
    panel.Show(false);
    Step(1);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(y(), 100);
}

}  // namespace
}  // namespace Golf::UI
