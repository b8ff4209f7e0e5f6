#pragma once

namespace Golf::App {

// One course of a battle. The battle manager brings the balls.
void BuildBattleScene();

}  // namespace Golf::App
