#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

// The answer of the maker's web host, as it is sent.
namespace Golf::Tools::MoreGames {

enum class Platform { None, AppStore, GooglePlay, tvOS_AppStore };

struct PlatformData {
    std::string platform;
    std::string gameID;
    std::string link;

    JSON_FIELDS(platform, gameID, link)
    void ReadJson(const Json& json);
};

struct APIGameItem {
    std::string _id;
    std::string name;
    std::string thumb;
    std::string icon;
    std::vector<PlatformData> platforms;

    JSON_FIELDS(_id, name, thumb, icon, platforms)
    void ReadJson(const Json& json);

    std::string GetThumbUrl() const { return CheckUrl(thumb); }
    std::string GetIconUrl() const { return CheckUrl(icon); }
    // Puts the host before a relative address, and escapes blanks.
    static std::string CheckUrl(std::string_view address);
};

// Neither `total` nor `timestamp` is used; a host may well give its time in milliseconds.
struct APIGames {
    std::int64_t total = 0;
    std::int64_t timestamp = 0;
    std::vector<APIGameItem> games;

    JSON_FIELDS(total, timestamp, games)
    void ReadJson(const Json& json);
};

}  // namespace Golf::Tools::MoreGames
