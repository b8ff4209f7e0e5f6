/*
 * Gathers a snapshot of the running game into one JSON answer, asking the engine's and the game's
 * singletons directly; only the sounds come from the driver. The window, screen and battle
 * managers are checked with isExist() before instance(), so a look also works while they are
 * absent and then shows an empty list or null. IsWindowOpen searches the same names that the
 * answer lists under "windows", so the two agree.
 */
#include "drive/Look.h"

#include <algorithm>

#include "battle/match/BattleManager.h"
#include "drive/LevelCommands.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/UiInspector.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/progress/ProgressManager.h"
#include "ui/menu/ScreenManager.h"
#include "ui/windows/WindowPopUp.h"
#include "ui/windows/WindowsManager.h"

namespace Drive {
namespace {

using namespace Golf;

std::vector<std::string> OpenWindows() {
    std::vector<std::string> names;
    if (!UI::WindowsManager::isExist()) return names;
    for (const UI::WindowPopUp* window : UI::WindowsManager::instance().windowsOpened) {
        // The dereference makes typeid give the class of the actual window, not WindowPopUp. Empty
        // slots in the list are skipped.
        if (window) names.push_back(ShortTypeName(typeid(*window)));
    }
    return names;
}

Json CurrentScreen() {
    const UI::ScreenBase* screen =
        UI::ScreenManager::isExist() ? UI::ScreenManager::instance().currentScreen() : nullptr;
    return screen ? Json(EnumName(screen->id)) : Json();
}

Json Controls() {
    Json controls = Json::Array();
    for (const auto& [id, centre] : UiInspector::Controls()) {
        // Rounded to whole numbers, halves away from zero: 12.5 becomes 13.
        controls.Append(Json::Object{{"id", id}, {"x", std::lround(centre.x)}, {"y", std::lround(centre.y)}});
    }
    return controls;
}

Json DescribeBattle() {
    const auto session = Battle::BattleManager::isExist() ? Battle::BattleManager::instance().Session : nullptr;
    // A session without a current level counts as no battle: the answer is null, and neither
    // player's data is read.
    if (!session || !session->CurrentLevel()) return nullptr;
    Json courses = Json::Array();
    for (const Battle::BattleLevelData& level : session->Local()->Levels) courses.Append(level.LevelNum);
    return Json::Object{{"courses", courses},
                        {"local", ToJson(session->Local()->ToSave())},
                        {"opponent", ToJson(session->Opponent()->ToSave())}};
}

}  // namespace

void Look(Driver& driver, const Json&, Json& answer) {
    answer.Set("scene", Scenes::activeIndex());
    answer.Set("loading", Core::GameFlow::IsLoading());
    answer.Set("screen", CurrentScreen());
    answer.Set("windows", ToJson(OpenWindows()));
    answer.Set("controls", Controls());
    answer.Set("texts", ToJson(UiInspector::Texts()));
    answer.Set("sounds", ToJson(driver.TakeSounds()));
    answer.Set("level", DescribeLevel());
    answer.Set("battle", DescribeBattle());
    answer.Set("record", Json::Parse(ProgressManager::playerData().ToJson()));
}

bool IsWindowOpen(std::string_view className) {
    const std::vector<std::string> open = OpenWindows();
    return std::find(open.begin(), open.end(), className) != open.end();
}

}  // namespace Drive
