#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/storage/JsonRecord.h"
#include "platform/net/Result.h"

namespace Platform {

// How this copy of the game is known to the remote-settings service (Firebase Installations). It has nothing to do
// with the player's account, and its tokens open nothing but the settings that every player gets.
class Installation : public Engine::Tracked {
public:
    struct Record {
        std::string fid;
        std::string refreshToken;
        std::string authToken;
        std::int64_t expiresAt = 0;  // Unix seconds
        JSON_FIELDS(fid, refreshToken, authToken, expiresAt)
    };

    static constexpr const char* SDK_VERSION = "w:0.6.24";

    Installation();

    // Registers or renews first, where that is needed.
    void Get(Callback<Record> onDone);
    // The service does not know it any more: the next Get registers anew.
    void Forget();

private:
    void Register(Callback<Record> onDone);
    void Renew(Callback<Record> onDone);
    Record Keep(Record issued, const Engine::Json& authToken);

    Record record;
};

}  // namespace Platform
