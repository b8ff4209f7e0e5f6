#pragma once

#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "platform/net/Lockstep.h"
#include "platform/net/ServiceSettings.h"
#include "server/LocalServer.h"

namespace Golf::App {

// Stands in for every service that the settings give no address for, with its files in the data folder under "server".
// In a simulated run it lives on the game's clock, in lockstep with the frames. Keep it in PerRun.
// All in this header, so that the tests of lower floors can have one too.
class InProcessServer {
public:
    // Throws std::exception when the server cannot start.
    void Start(Server::ServerOptions options = {}) {
        options.dataDir = Engine::Files::dataFolder() / "server";
        options.gameServerKey = Platform::GameServerSettings::Load().key;
        if (Engine::Clock::IsSimulated()) {
            options.clock = [] { return std::chrono::milliseconds(Engine::Clock::UnixMilliseconds()); };
            options.isDisposable = true;
        }
        server = std::make_unique<Server::LocalServer>(std::move(options));
        Platform::ServiceAddresses::PointMissingAt(url());
        if (Engine::Clock::IsSimulated()) AttachToFrames();
    }

    // As when the server's process is killed.
    void Stop() {
        server.reset();
        Platform::Lockstep::Settle();
    }

    const std::string& url() const { return server->url(); }

private:
    void AttachToFrames() {
        const auto count = [this] {
            const Server::SocketTraffic traffic = server ? server->traffic() : Server::SocketTraffic();
            return Platform::SocketCount{traffic.sockets, traffic.handled, traffic.sent};
        };
        Platform::Lockstep::Attach({url(), [this] { return server && server->Advance(); }, count});
    }

    std::unique_ptr<Server::LocalServer> server;
};

}  // namespace Golf::App
