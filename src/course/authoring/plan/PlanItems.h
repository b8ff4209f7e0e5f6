#pragma once

#include "course/authoring/plan/PlannedPart.h"
#include "course/authoring/plan/Statement.h"

// The statements of a plan that put something on a part.
namespace Golf::World::PlanItems {

// Every coin spawner offers this many packs.
inline constexpr int PACKS = 3;

bool Knows(std::string_view word);
void Read(Statement& statement, PlannedPart& part);

bool HasHole(const PlannedPart& part);
void AddHole(PlannedPart& part, Vec2 point);

}  // namespace Golf::World::PlanItems
