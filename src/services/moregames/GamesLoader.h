#pragma once

#include <functional>
#include <optional>

#include "engine/draw2d/Picture.h"
#include "engine/motion/Routine.h"
#include "services/moregames/APIGames.h"

// Fetches the list of the maker's other games, once a run, and their pictures.
namespace Golf::Tools::MoreGames::GamesLoader {

using MaybePicture = std::optional<Engine::Picture>;

// The maker's web host with its scheme, from the settings.
std::string ROOT_LINK();
std::string GAMES_LINK();

std::optional<APIGames>& apidata();
void ClearApiData();
// Throws JsonError, and then leaves no list.
const APIGames& ParseApiData(std::string_view text);

// A list with games in it is answered at once, as not new; anything else is fetched.
void LoadGamesData(std::function<void(const APIGames&, bool isNew)> onLoaded,
                   std::function<void(const std::string&)> onError);

// All of these give none on any failure. A size above 0 scales the picture to that square.
void LoadImage(std::string url, std::function<void(MaybePicture)> onLoaded, int size);
// For a routine to await; the result goes into a variable of that routine.
Engine::Routine LoadImageAsync(std::string url, int size, MaybePicture& picture);
Engine::Routine LoadImageDataAsync(std::string url, std::optional<std::string>& bytes);
MaybePicture ConvertToTexture(std::string_view bytes, int size);

// Bilinear. The source must not be empty.
Engine::Picture ScaleTexture(const Engine::Picture& source, int width, int height);

}  // namespace Golf::Tools::MoreGames::GamesLoader
