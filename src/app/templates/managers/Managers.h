#pragma once

namespace Golf::App {

// The templates of the game flow, the economy, the sound and the account.
void RegisterManagers();

}  // namespace Golf::App
