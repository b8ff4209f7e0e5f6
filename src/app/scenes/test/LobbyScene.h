#pragma once

#include "battle/rooms/MultiplayerSystem.h"

namespace Golf::App {

// The automatic lobby on the back end that talks to no network, where it finds itself connected and goes no further.
void BuildLobbyScene();

// The parts of that scene, for trying another back end: its property keys, and the lobby with its screen.
::Services::GolfMultiplayer::MultiplayerSettings LobbySceneSettings();
void AddLobbyScreen(::Services::GolfMultiplayer::MultiplayerSystem& system);

}  // namespace Golf::App
