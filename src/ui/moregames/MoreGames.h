#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/moregames/GameItem.h"

namespace Golf::Tools::MoreGames {

// Fills a grid with the maker's other games, the last of the list first.
class MoreGames : public Component {
public:
    static constexpr int ICON_SIZE = GameData::ICON_SIZE;

    Handle<GameObject> LoadingIndicator;
    Handle<GameObject> EmptyState;  // shown when a load has ended with nothing to list
    Handle<LayoutGroup> Grid;
    Template ItemPrefab;
    std::string CurrentGameName;  // never listed

    std::vector<std::shared_ptr<GameData>> gamesData;
    std::vector<Handle<GameItem>> gamesItems;

    Event<bool> OnDataSucces;  // true when the data is new
    Event<const std::string&> OnDataError;

    void LoadGames();
    virtual void OnDataLoaded(const APIGames& data, bool isNew);
    virtual void OnDataLoadError(const std::string& error);

    void CreateGamesItems();
    void ClearGamesItems();
    void AddGameItem(std::shared_ptr<GameData> game);
    // Makes the grid as high as its rows of the tallest item, each with the spacing below it. Only the width is kept.
    void recizeGridRect();
    static void UniversalDestroy(GameObject& object) { Destroy(object); }

private:
    void SetLoading(bool isLoading);
    // Destroys, and forgets, the items that `shouldGo` picks, except the layout's own.
    void RemoveItems(const std::function<bool(const GameItem&)>& shouldGo);
    void RemoveOldItems();
    void UpdateGamesItems();
};

}  // namespace Golf::Tools::MoreGames
