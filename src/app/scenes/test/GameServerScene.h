#pragma once

namespace Golf::App {

// The online client's controls, and a dot for every player of the match.
void BuildGameServerScene();

}  // namespace Golf::App
