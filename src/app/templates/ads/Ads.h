#pragma once

namespace Golf::App {

// Registers the ads manager's template and connects the placeholder ad network.
void RegisterAds();

}  // namespace Golf::App
