#pragma once

#include <string>

#include "engine/storage/JsonRecord.h"

// The sections of the settings file that say where the services are. An address that the file leaves empty is filled
// in at start-up with that of the server in this process.
namespace Platform {

struct CloudSettings {
    std::string apiKey;
    std::string projectId;
    std::string appId;
    std::string bundleId;
    std::string accountsUrl;
    std::string tokenUrl;
    std::string databaseUrl;
    std::string installationsUrl;
    std::string configUrl;
    JSON_FIELDS(apiKey, projectId, appId, bundleId, accountsUrl, tokenUrl, databaseUrl, installationsUrl, configUrl)

    static CloudSettings Load();
};

struct GameServerSettings {
    std::string url;
    std::string key;
    JSON_FIELDS(url, key)

    static GameServerSettings Load();
};

namespace ServiceAddresses {

// The host of the more-games list, with its scheme.
std::string MoreGames();

bool AreComplete();
// Points every service, or only those without an address, at one minigolf-server.
void PointAllAt(const std::string& serverUrl);
void PointMissingAt(const std::string& serverUrl);
void PointGameServerAt(const std::string& url);

}  // namespace ServiceAddresses
}  // namespace Platform
