#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Template.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

inline constexpr std::string_view PATH_TRACK_PARTS = "Prefabs/TrackParts";
inline constexpr std::string_view PATH_OBSTACLES = "Prefabs/Obstacles/";
inline constexpr std::string_view PATH_PICKUPS = "Prefabs/PickUps/";
inline constexpr std::string_view PATH_DECORATIONS = "Prefabs/Decorations/";
inline constexpr std::string_view PATH_LINES = "Prefabs/Lines/";

inline std::string DecorationPath(std::string_view id) {
    return fmt::format("{}[Decoration] {}", PATH_DECORATIONS, id);
}

// The building blocks of one kind, by id. A template called "[PickUp] Coin" has the id "Coin".
using TemplateDataBase = std::map<std::string, const Template*, std::less<>>;

// Of two templates with one id the first is kept, with an error.
TemplateDataBase LoadAllPartsDataBase();
TemplateDataBase LoadAllObstacles();
TemplateDataBase LoadAllPickUps();
TemplateDataBase LoadAllDecorations();
TemplateDataBase LoadAllLines();

}  // namespace Golf::World
