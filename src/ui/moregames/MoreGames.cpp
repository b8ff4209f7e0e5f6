/*
 * Loads the list of games and brings the grid into line with it. OnDataLoaded rebuilds gamesData,
 * removes the items whose game has gone, refills those that remain and adds the missing ones,
 * matching by name throughout. Items are thus reused between loads, and the layout's static ones
 * are not destroyed.
 */
#include "ui/moregames/MoreGames.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/net/Callbacks.h"
#include "services/moregames/GamesLoader.h"

namespace Golf::Tools::MoreGames {

void MoreGames::LoadGames() {
    using ::Platform::WhileAlive;
    SetLoading(true);
    GamesLoader::LoadGamesData(
        WhileAlive(this, [this](const APIGames& data, bool isNew) { OnDataLoaded(data, isNew); }),
        WhileAlive(this, [this](const std::string& error) { OnDataLoadError(error); }));
}

void MoreGames::OnDataLoaded(const APIGames& data, bool isNew) {
    // The list outlives the scene, so one that is not new to the run may still be new to this grid.
    if (isNew || gamesData.empty()) {
        gamesData.clear();
        for (const APIGameItem& game : data.games) gamesData.push_back(std::make_shared<GameData>(game));
        // Has to follow the refill of gamesData, which it compares with, and come before the
        // update, which searches the gamesItems it rebuilds.
        RemoveOldItems();
        UpdateGamesItems();
    }
    // Comes after the items are in place, because the empty state is judged by gamesItems.
    SetLoading(false);
    OnDataSucces(isNew);
}

void MoreGames::OnDataLoadError(const std::string& error) {
    Log::Error("[MORE GAMES] data error: {}", error);
    SetLoading(false);
    OnDataError(error);
}

void MoreGames::SetLoading(bool isLoading) {
    LoadingIndicator->SetActive(isLoading);
    if (EmptyState) EmptyState->SetActive(!isLoading && gamesItems.empty());
}

void MoreGames::CreateGamesItems() {
    if (!Grid) return;
    ClearGamesItems();
    UpdateGamesItems();
}

void MoreGames::ClearGamesItems() {
    RemoveItems([](const GameItem&) { return true; });
}

void MoreGames::RemoveOldItems() {
    RemoveItems([this](const GameItem& item) {
        // An item that was never set up has no data and goes as well.
        return !item.data || std::ranges::count(gamesData, item.data->name, &GameData::name) == 0;
    });
}

void MoreGames::RemoveItems(const std::function<bool(const GameItem&)>& shouldGo) {
    // Rebuilt from what the grid really holds, so the list also takes in the layout's own items
    // and keeps no handle to a destroyed one.
    gamesItems.clear();
    for (GameItem* item : Grid->gameObject().GetComponentsInChildren<GameItem>(true)) {
        if (!item->isStatic && shouldGo(*item)) {
            UniversalDestroy(item->gameObject());
        } else {
            gamesItems.emplace_back(item);
        }
    }
}

void MoreGames::UpdateGamesItems() {
    for (const auto& game : gamesData) {
        if (game->name == CurrentGameName) continue;
        // Searched from the back, so of several items with one name the last is refilled.
        const auto shown = std::find_if(gamesItems.rbegin(), gamesItems.rend(), [&game](const GameItem* item) {
            return item && item->data && item->data->name == game->name;
        });
        if (shown == gamesItems.rend()) {
            AddGameItem(game);
        } else {
            (*shown)->Setup(game);
        }
    }
}

void MoreGames::AddGameItem(std::shared_ptr<GameData> game) {
    GameObject& object = Instantiate(ItemPrefab, &Grid->gameObject());
    object.name = "[Game] " + game->name;
    // Each new item goes to the front, so A, B, C added in turn are shown as C, B, A, while
    // gamesItems keeps the order of adding.
    object.SetSiblingIndex(0);
    gamesItems.emplace_back(object.GetComponentInChildren<GameItem>())->Setup(std::move(game));
}

void MoreGames::recizeGridRect() {
    int cells = 0;
    float cellHeight = 0;
    for (const GameObject* child : Grid->gameObject().children()) {
        // Inactive children take up no cell.
        const auto* cell = child->activeSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (!cell) continue;
        ++cells;
        cellHeight = std::max(cellHeight, cell->size().y);
    }
    // In a single row there are as many columns as cells, but at least 1, since the next line
    // divides by it.
    const int columns = Grid->columns == LayoutGroup::ONE_ROW ? std::max(cells, 1) : Grid->columns;
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (cells + columns - 1) / columns;
    RectTransform& rect = Grid->rectTransform();
    // With cells 100 high, spacing 10, 3 rows and padding of 5 at top and bottom, the height is
    // 110 * 3 + 10 = 340.
    rect.SetSize(
        {rect.size().x, (cellHeight + Grid->spacing.y) * float(rows) + Grid->padding.top + Grid->padding.bottom});
}

}  // namespace Golf::Tools::MoreGames
