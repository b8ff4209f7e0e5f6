#pragma once

namespace Golf::App {

// The main menu: four screens between the top and the bottom bar, and their windows.
void BuildHomeScene();

}  // namespace Golf::App
