#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

// What the game server sends and takes. Fields have the names that they have on the wire, and the server leaves out
// whatever is zero or empty, so every default here is zero or empty too.
namespace Platform::GameServer {

using Variables = std::map<std::string, std::string>;

struct User {
    std::string id;
    std::string username;
    std::string display_name;
    std::string avatar_url;
    std::string location;
    std::string metadata;  // JSON text
    JSON_FIELDS(id, username, display_name, avatar_url, location, metadata)
};

// A field without a value stays as it is; an empty one is erased.
struct AccountUpdate {
    std::optional<std::string> username;
    std::optional<std::string> display_name;
    std::optional<std::string> avatar_url;
    std::optional<std::string> location;
    JSON_FIELDS(username, display_name, avatar_url, location)
};

// One socket of a user. After a reconnection only the session id tells the new one from the old.
struct Presence {
    std::string user_id;
    std::string session_id;
    std::string username;
    JSON_FIELDS(user_id, session_id, username)
};

struct MatchmakerSearch {
    std::string query;
    int min_count = 0;
    int max_count = 0;
    std::map<std::string, std::string> string_properties;
    std::map<std::string, double> numeric_properties;
    JSON_FIELDS(query, min_count, max_count, string_properties, numeric_properties)
};

struct MatchedUser {
    Presence presence;
    JSON_FIELDS(presence)
};

struct Matched {
    std::string ticket;
    std::string token;  // admits to the match: not for the log
    std::vector<MatchedUser> users;
    JSON_FIELDS(ticket, token, users)
};

struct Match {
    std::string match_id;
    std::string label;
    int size = 0;
    std::vector<Presence> presences;  // of those who were there first
    Presence self;
    JSON_FIELDS(match_id, label, size, presences, self)
};

struct PresenceEvent {
    std::string match_id;
    std::vector<Presence> joins;
    std::vector<Presence> leaves;
    JSON_FIELDS(match_id, joins, leaves)
};

struct MatchState {
    std::string match_id;
    Presence presence;  // the sender
    std::int64_t op_code = 0;
    std::string data;  // bytes

    void ReadJson(const Engine::Json& json);
};

}  // namespace Platform::GameServer
