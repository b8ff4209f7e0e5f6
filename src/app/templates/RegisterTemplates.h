#pragma once

namespace Golf::App {

// Puts every template under its resource path and every scene under its index.
void RegisterTemplates();

}  // namespace Golf::App
