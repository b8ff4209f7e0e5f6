// The input is an object of the remote settings; each member reaches the game as a text.
#include "foundation/progress/ProgressManager.h"
#include "fuzz/support/Sandbox.h"
#include "services/config/RemoteValues.h"

namespace {

using namespace Golf;
using namespace Golf::Services::RemoteConfigs;

struct Game : Fuzz::Sandbox {
    static constexpr int INPUTS = 10'000;
    const GameData defaults;
};

}  // namespace

void Fuzz::Try(std::string_view input) {
    const Game& game = Shared<Game>();
    const auto entries = Json::TryParse(input);
    if (!entries || !entries->IsObject()) return;
    RemoteValues values;
    for (const auto& [key, value] : entries->AsObject())
        values[key] = value.IsString() ? value.AsString() : value.Dump();

    ProgressManager::SetGameData(game.defaults);
    try {
        ProgressManager::OnRemoteSucces(FromDictionary<GameData>(values));
    } catch (const JsonError& error) {
        ProgressManager::OnRemoteError(Unreadable(error));
        Require(ToJson(ProgressManager::gameData()) == ToJson(game.defaults), "a record that was refused was used");
    }
    const GameData& adopted = ProgressManager::gameData();
    Require(!adopted.FindFault(), "settings that cannot work were adopted");
    Require(ToJson(ProgressManager::LoadGameData()) == ToJson(adopted), "the next run would have other settings");
}
