/*
 * Builds the captions for level titles and for gains.
 */
#include "ui/level/LevelTexts.h"

#include "engine/storage/Localization.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

std::string LevelTitle(int levelNum) {
    return fmt::format("{} {}", Localization::Text("game_level_title"), levelNum);
}

std::string GainText(int amount, std::string_view name) {
    // The name is inserted as given, so a caller that wants it localized must do that first.
    return fmt::format("+{} {}!", amount, name);
}

}  // namespace Golf::UI
