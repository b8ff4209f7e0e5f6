#pragma once

namespace Golf::App {

// The first scene: the loading screen, and whatever must be there for the whole run.
void BuildStartScene();

}  // namespace Golf::App
