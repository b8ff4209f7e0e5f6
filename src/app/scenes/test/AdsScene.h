#pragma once

namespace Golf::App {

// An ads manager that waits to be initialised by hand, and the authored notifications.
void BuildAdsScene();

}  // namespace Golf::App
