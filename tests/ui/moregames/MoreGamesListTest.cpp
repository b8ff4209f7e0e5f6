/*
 * Feeds lists of game names to a MoreGames list and compares the children of its grid with what
 * should be there. The fixture wires the list by hand: a grid of two columns, an item template,
 * and one static item that stands in the grid from the start. Load passes names in through
 * OnDataLoaded and lets frames run, and Shown reads the children's names back in order. That order
 * counts, since the tests also pick items by their index.
 */
#include <gmock/gmock.h>

#include "engine/scene/Template.h"
#include "engine/storage/AppSettings.h"
#include "support/EngineTest.h"
#include "ui/moregames/MoreGames.h"

namespace Golf::Tools::MoreGames {
namespace {

using testing::ElementsAre;

constexpr Vec2 ITEM_SIZE{100, 50};

class MoreGamesListTest : public Testing::EngineTest {
protected:
    // The default initialiser of `list` has run before this body, so the wiring below acts on a
    // spawned list.
    MoreGamesListTest() {
        // Nothing listens there, so every picture fails at once.
        AppSettings::Override(Json::Object{{"moreGames", Json::Object{{"url", "http://127.0.0.1:1"}}}});
        GameObject& grid = GameObject::Create("Grid");
        RectTransform::Of(grid).SetSizeDelta({300, 10});
        auto& layout = grid.AddComponent<LayoutGroup>();
        layout.columns = 2;
        layout.spacing = {10, 20};
        layout.padding = {.top = 5, .bottom = 7};
        list.Grid = layout;
        list.ItemPrefab = {"[Game]", BuildItem};
        list.LoadingIndicator = GameObject::Create("Loading");
        list.CurrentGameName = "Minigolf";

        GameItem& kept = *Instantiate(list.ItemPrefab, &grid).GetComponent<GameItem>();
        kept.gameObject().name = "Layout's own";
        // Marks the item as one that the list did not make. The tests expect it to outlive both
        // new data and ClearGamesItems.
        kept.isStatic = true;
    }

    static void BuildItem(GameObject& object) {
        RectTransform::Of(object).SetSizeDelta(ITEM_SIZE);
        auto& item = object.AddComponent<GameItem>();
        item.RawImage = object.AddChild("Picture").AddComponent<Image>();
        item.GameName = object.AddChild("Name").AddComponent<Text>();
    }

    void Load(const std::vector<std::string>& names) {
        APIGames games;
        for (const std::string& name : names) games.games.push_back({.name = name});
        list.OnDataLoaded(games, true);
        StepFrames();
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const GameObject* child : list.Grid->gameObject().children()) names.push_back(child->name);
        return names;
    }

    MoreGames& list = Spawn<MoreGames>();
};

TEST_F(MoreGamesListTest, NewDataReplacesOnlyTheItemsOfGamesThatWentAndNeverTheLayoutsOwn) {
    std::vector<bool> heard;
    list.OnDataSucces.Add([&heard](bool isNew) { heard.push_back(isNew); });
    Load({"A", "Minigolf", "B", "C"});
    // "Minigolf" equals CurrentGameName and gets no item. Each new item goes in front of the
    // earlier ones, so A, B, C read C, B, A, with the static item still last.
    EXPECT_THAT(Shown(), ElementsAre("[Game] C", "[Game] B", "[Game] A", "Layout's own"));
    const GameItem* b = list.Grid->gameObject().children()[1]->GetComponent<GameItem>();

    Load({"B", "D"});
    EXPECT_THAT(Shown(), ElementsAre("[Game] D", "[Game] B", "Layout's own"));
    // Compares addresses: an item destroyed and built again for B would show the same name and
    // still fail here.
    EXPECT_EQ(list.Grid->gameObject().children()[1]->GetComponent<GameItem>(), b)
        << "a game still listed keeps its item";
    EXPECT_EQ(b->data->name, "B");
    EXPECT_EQ(b->GameName->plainText(), "B");
    EXPECT_THAT(heard, ElementsAre(true, true));
    EXPECT_FALSE(list.LoadingIndicator->activeSelf());
}

TEST_F(MoreGamesListTest, ClearingLeavesTheLayoutsOwnAndCreatingRebuildsFromTheKeptData) {
    Load({"A", "B"});
    list.ClearGamesItems();
    StepFrames();
    EXPECT_THAT(Shown(), ElementsAre("Layout's own"));
    // The static item is counted in gamesItems too, so one is left after clearing, and two games
    // later make three.
    EXPECT_EQ(list.gamesItems.size(), 1u);

    list.CreateGamesItems();
    StepFrames();
    EXPECT_THAT(Shown(), ElementsAre("[Game] B", "[Game] A", "Layout's own"));
    EXPECT_EQ(list.gamesItems.size(), 3u);
}

TEST_F(MoreGamesListTest, TheGridIsMadeAsHighAsItsRows) {
    const auto heightFor = [this](const std::vector<std::string>& names) {
        Load(names);
        list.recizeGridRect();
        return list.Grid->rectTransform().size();
    };
    // A row is 50 + 20 = 70 high with its spacing, which the last row has as well, and the padding
    // adds 12.
    const float row = ITEM_SIZE.y + list.Grid->spacing.y, padding = 5 + 7;
    // Three items in two columns need two rows: 2 * 70 + 12 = 152. A third game fills the second
    // row, and a fourth opens another: 222.
    EXPECT_EQ(heightFor({"A", "B"}), Vec2(300, 2 * row + padding)) << "two games and the layout's own item";
    EXPECT_EQ(heightFor({"A", "B", "C"}), Vec2(300, 2 * row + padding));
    EXPECT_EQ(heightFor({"A", "B", "C", "D"}), Vec2(300, 3 * row + padding));

    // All five items now share one row, so the height falls to 70 + 12 = 82.
    list.Grid->columns = LayoutGroup::ONE_ROW;
    list.recizeGridRect();
    EXPECT_EQ(list.Grid->rectTransform().size().y, row + padding);
}

}  // namespace
}  // namespace Golf::Tools::MoreGames
