/*
 * Declares the builder that adds the more games window below `windows`.
 */
#pragma once

#include "app/templates/kit/Node.h"
#include "ui/moregames/WindowMoreGames.h"

namespace Golf::App {

UI::WindowMoreGames& AddMoreGamesWindow(Node windows);

}  // namespace Golf::App
