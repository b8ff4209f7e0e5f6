#pragma once

namespace Golf::App {

void BuildQuestLevelScene();

}  // namespace Golf::App
