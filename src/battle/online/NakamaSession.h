/*
 * Presents a platform session as an IOnlineSession; the queries go straight to the held session
 * and nothing is cached here.
 */
#pragma once

#include "battle/online/IOnlineClient.h"
#include "platform/gameserver/Client.h"

namespace Golf::MultiPlayer {

class NakamaSession final : public IOnlineSession {
public:
    // The session must not be null, because the queries use it without a check.
    explicit NakamaSession(Platform::GameServer::SessionPtr session) : session(std::move(session)) {}

    std::string UserId() const override { return session->userId(); }
    std::string Username() const override { return session->username(); }
    std::string Token() const override { return session->token(); }
    bool IsCreated() const override { return session->isCreated(); }
    bool IsExpired() const override { return session->IsExpired(); }
    SessionParams Params() const override { return session->variables(); }

    // For platform calls that need the session object itself.
    const Platform::GameServer::SessionPtr& InternalSession() const { return session; }

private:
    Platform::GameServer::SessionPtr session;
};

}  // namespace Golf::MultiPlayer
