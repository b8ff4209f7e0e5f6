/*
 * Reads the three records of the game list from JSON, each through the same helper with the names
 * of some of its fields, and completes the addresses of their pictures.
 */
#include "services/moregames/APIGames.h"

#include "services/moregames/GamesLoader.h"
#include "services/moregames/UnusedFields.h"

namespace Golf::Tools::MoreGames {

void PlatformData::ReadJson(const Json& json) {
    ReadSparingUnused(json, *this, {"gameID"});
}

void APIGameItem::ReadJson(const Json& json) {
    ReadSparingUnused(json, *this, {"_id"});
}

void APIGames::ReadJson(const Json& json) {
    ReadSparingUnused(json, *this, {"total", "timestamp"});
}

std::string APIGameItem::CheckUrl(std::string_view address) {
    const auto has = [address](std::string_view scheme) { return address.find(scheme) != std::string_view::npos; };
    std::string url = has("https://") || has("http://") ? "" : GamesLoader::ROOT_LINK();
    // Straight after the host, a relative address could turn it into another one.
    if (!url.empty() && !url.ends_with('/') && !address.starts_with('/')) url += '/';
    // With a root R that has no slash at its end, "a b.png" becomes R followed by "/a%20b.png";
    // characters other than blanks pass unchanged.
    for (const char letter : address) url += letter == ' ' ? "%20" : std::string(1, letter);
    return url;
}

}  // namespace Golf::Tools::MoreGames
