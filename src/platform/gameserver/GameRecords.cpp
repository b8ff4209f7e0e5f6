/*
 * Reads a MatchState by hand, because its number arrives as text and its bytes as base64.
 */
#include "platform/gameserver/GameRecords.h"

#include <cstdlib>

#include "platform/net/Base64.h"
#include "platform/net/Callbacks.h"

namespace Platform::GameServer {

void MatchState::ReadJson(const Engine::Json& json) {
    match_id = TextOrEmpty(json["match_id"]);
    Engine::FromJson(json["presence"], presence);
    // Empty text parses as 0, which is also the field's default.
    op_code = std::strtoll(TextOrEmpty(json["op_code"]).c_str(), nullptr, 10);

    auto bytes = Base64::Decode(TextOrEmpty(json["data"]));
    if (!bytes) throw Engine::JsonError("data: not base64");
    data = std::move(*bytes);
}

}  // namespace Platform::GameServer
