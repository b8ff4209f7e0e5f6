/*
 * Feeds numbers to a score cell and reads back the text of its label.
 */
#include "ui/battle/results/UIPanelScore.h"

#include "support/EngineTest.h"

namespace Golf::UI {
namespace {

using UIPanelScoreTest = Testing::EngineTest;

TEST_F(UIPanelScoreTest, RoundsAndGroupsItsNumber) {
    auto& cell = Spawn<UIPanelScore>();
    cell.labelText = Spawn<Text>();
    cell.labelScore = Spawn<Text>();
    // 999.6 is rounded to 1000 before the grouping and so gains a comma; a minus sign doesn't
    // count as a digit.
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {999.6, "1,000"}, {-123456, "-123,456"}, {1234567, "1,234,567"}};
    for (const auto& [number, text] : cases) {
        cell.SetData("Score", number);
        EXPECT_EQ(cell.labelScore->text(), text);
    }
}

}  // namespace
}  // namespace Golf::UI
