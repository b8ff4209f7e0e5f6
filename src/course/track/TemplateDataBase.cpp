/*
 * Indexes the templates of a folder by id, with one loader for each kind of building block. The
 * loaders differ only in the folder and the words for the log; the maps hold pointers to the
 * templates, not copies.
 */
#include "course/track/TemplateDataBase.h"

#include "course/track/BuildLog.h"

namespace Golf::World {
namespace {

// Cuts after the first "] "; a name without one is its own id.
std::string IdOf(const Template& source) {
    constexpr std::string_view END_OF_KIND = "] ";
    const size_t kindEnd = source.name.find(END_OF_KIND);
    return kindEnd == std::string::npos ? source.name : source.name.substr(kindEnd + END_OF_KIND.size());
}

TemplateDataBase Load(std::string_view folder, std::string_view loadedName, std::string_view baseName,
                      std::string_view keyName = "id") {
    const std::vector<const Template*> found = Resources::LoadAll(folder);
    BuildLog::Info("[ Track Constructor ] Load all {} ({})", loadedName, found.size());
    TemplateDataBase base;
    for (const Template* source : found) {
        // emplace leaves an existing entry alone, so the order in which LoadAll returns the
        // templates decides which duplicate is kept.
        if (!base.emplace(IdOf(*source), source).second) {
            Log::Error("[ Track Constructor ] {} DB already contain {} = {}", baseName, keyName, IdOf(*source));
        }
    }
    return base;
}

}  // namespace

TemplateDataBase LoadAllPartsDataBase() {
    return Load(PATH_TRACK_PARTS, "Parts", "Parts");
}

TemplateDataBase LoadAllObstacles() {
    return Load(PATH_OBSTACLES, "Obstacles", "Obstacles");
}

TemplateDataBase LoadAllPickUps() {
    return Load(PATH_PICKUPS, "PickUps", "PickUps");
}

TemplateDataBase LoadAllDecorations() {
    return Load(PATH_DECORATIONS, "Decoration", "Decorations");
}

TemplateDataBase LoadAllLines() {
    return Load(PATH_LINES, "Lines", "Lines", "name");
}

}  // namespace Golf::World
