#pragma once

namespace Golf::App {

// The two windows of a match by score, with made-up players and no server. What would lead to the menus starts the
// scene anew.
void BuildMatchStartScene();
void BuildMatchResultScene();

}  // namespace Golf::App
