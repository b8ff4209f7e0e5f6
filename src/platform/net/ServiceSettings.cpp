/*
 * Loads the service sections of the settings and redirects single addresses while the game runs. A
 * constant table names the section and field of each address and its path on a local server; reads
 * and overrides go through those entries to AppSettings, so no address is cached here.
 */
#include "platform/net/ServiceSettings.h"

#include <algorithm>

#include "engine/storage/AppSettings.h"
#include "platform/net/Callbacks.h"

namespace Platform {

using namespace Engine;

CloudSettings CloudSettings::Load() {
    return AppSettings::Section<CloudSettings>("cloud");
}

GameServerSettings GameServerSettings::Load() {
    return AppSettings::Section<GameServerSettings>("gameServer");
}

namespace ServiceAddresses {
namespace {

struct Address {
    const char* section;
    const char* field;
    const char* localPath;  // where minigolf-server has the service

    std::string Read() const {
        std::string url;
        AppSettings::ReadSection(section, [&](const Json& settings) { url = TextOrEmpty(settings[field]); });
        return url;
    }

    // Empty counts as not set; AreComplete and PointMissingAt both go by this.
    bool IsSet() const { return !Read().empty(); }

    void PointAt(std::string serverUrl) const {
        if (serverUrl.ends_with('/')) serverUrl.pop_back();
        AppSettings::Override(Json::Object{{section, Json::Object{{field, serverUrl + localPath}}}});
    }
};

constexpr Address GAME_SERVER{"gameServer", "url", ""};
constexpr Address MORE_GAMES{"moreGames", "url", ""};
constexpr Address ALL[] = {
    GAME_SERVER,
    MORE_GAMES,
    {"cloud", "accountsUrl", "/identitytoolkit.googleapis.com"},
    {"cloud", "tokenUrl", "/securetoken.googleapis.com"},
    {"cloud", "databaseUrl", "/db"},
    {"cloud", "installationsUrl", "/firebaseinstallations.googleapis.com"},
    {"cloud", "configUrl", "/firebaseremoteconfig.googleapis.com"},
};

}  // namespace

std::string MoreGames() {
    return MORE_GAMES.Read();
}

bool AreComplete() {
    return std::ranges::all_of(ALL, &Address::IsSet);
}

void PointAllAt(const std::string& serverUrl) {
    for (const Address& address : ALL) address.PointAt(serverUrl);
}

void PointMissingAt(const std::string& serverUrl) {
    for (const Address& address : ALL) {
        // Each address is tested by itself, so the settings may name some services and leave the
        // rest to this server.
        if (!address.IsSet()) address.PointAt(serverUrl);
    }
}

void PointGameServerAt(const std::string& url) {
    GAME_SERVER.PointAt(url);
}

}  // namespace ServiceAddresses
}  // namespace Platform
