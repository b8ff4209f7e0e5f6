#pragma once

namespace Golf::App {

// The hole, the quests' manager and the first level's tutorial.
void RegisterPlayTemplates();

}  // namespace Golf::App
