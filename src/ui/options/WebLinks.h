#pragma once

// The pages that the menus lead to, from the "links" section of the settings. An empty address opens nothing.
namespace Golf::UI::WebLinks {

// In the store's own app, else on the web.
void OpenStorePage();
void OpenWebSite();
void OpenPrivacyPolicy();

}  // namespace Golf::UI::WebLinks
