#include "server/http/HttpServer.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/steady_timer.hpp>
#include <latch>
#include <thread>

#include <sys/resource.h>

#include "server/http/FairPool.h"
#include "server/http/HttpConnection.h"

namespace Server {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// Accepting fails while the process is out of descriptors; trying again at once would only spin.
constexpr std::chrono::milliseconds ACCEPT_RETRY_DELAY{100};
// Enough for several password checks at once, while the sockets and the requests keep a core each.
constexpr int SLOW_WORK_THREADS = 2;
// Descriptors that connections never take: the database and its journals, the files read for requests, the threads'
// own, and one to accept a connection with and refuse it, so that accepting never fails.
constexpr int RESERVED_DESCRIPTORS = 100;
// The last tenth of the connections is kept for addresses that hold fewer than a player's few.
constexpr int KEPT_CONNECTIONS_SHARE = 10;
constexpr int FEW_CONNECTIONS = 8;
// Likewise the last sixteenth of the bytes, for addresses that hold less than a player's one largest cloud write.
constexpr int KEPT_REQUEST_BYTES_SHARE = 16;
constexpr std::int64_t FEW_REQUEST_BYTES = 1024 * 1024;

namespace {

// As many as the limits allow and the process's descriptors leave room for.
Quota::Limits ConnectionLimits(const ServerLimits& limits) {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    const auto open = static_cast<std::int64_t>(std::min<rlim_t>(descriptors.rlim_cur, INT_MAX));
    std::int64_t total = std::max<std::int64_t>(open - RESERVED_DESCRIPTORS, 1);
    if (limits.connections > 0) total = std::min<std::int64_t>(total, limits.connections);
    return {limits.connectionsPerAddress, total, total / KEPT_CONNECTIONS_SHARE, FEW_CONNECTIONS};
}

}  // namespace

class HttpServer::Listener {
public:
    Listener(const std::string& host, std::uint16_t port, Handler handler, SocketAcceptor socketAcceptor,
             const ServerLimits& limits)
        : services{
              std::move(handler),
              std::move(socketAcceptor),
              [this](const std::string& client, std::function<void()> work) {
                  requestThread.Post(client, std::move(work));
              },
              [this](const std::string& client, std::function<void()> work) { slowWork.Post(client, std::move(work)); },
              {},
              Quota(ConnectionLimits(limits)),
              Quota({limits.requestBytesPerAddress, limits.requestBytes, limits.requestBytes / KEPT_REQUEST_BYTES_SHARE,
                     FEW_REQUEST_BYTES}),
              limits.headTime,
              limits.bodyTime},
          acceptor(io, *tcp::resolver(io).resolve(host, std::to_string(port)).begin()) {
        const bool isIpv6 = host.find(':') != host.npos;
        url = "http://" + (isIpv6 ? '[' + host + ']' : host) + ':' + std::to_string(acceptor.local_endpoint().port());
        Accept();
        socketThread = std::thread([this] { io.run(); });
    }

    ~Listener() {
        io.stop();
        socketThread.join();
        services.isStopping = true;
        slowWork.Stop();
        requestThread.Stop();
    }

    void After(std::chrono::milliseconds delay, std::function<void()> work) {
        auto timer = std::make_shared<asio::steady_timer>(io, delay);
        timer->async_wait([timer, work = std::move(work)](error_code) { work(); });
    }

    void Repeat(std::chrono::milliseconds period, const std::function<void()>& work) {
        After(period, [this, period, work] {
            work();
            Repeat(period, work);
        });
    }

    ConnectionServices services;  // Outlives `io`, which owns the connections.
    asio::io_context io{1};
    std::string url;

private:
    void Accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error) return After(ACCEPT_RETRY_DELAY, [this] { Accept(); });
            // Refused at once, so that the descriptor is free again before the next one comes.
            const std::string peer = PeerOf(socket);
            auto [share, refusal] = services.connections.Take(peer, 1);
            if (refusal == Quota::Refusal::Total && services.connections.FitsOnceFreed(peer, 1, 1) &&
                services.idle.CloseOneOfTheMost(services.connections, services.connections.HeldBy(peer) + 1)) {
                std::tie(share, refusal) = services.connections.Take(peer, 1);
            }
            if (refusal == Quota::Refusal::None) {
                socket.set_option(tcp::no_delay(true), error);
                ServeHttp(std::move(socket), std::move(share), services);
            }
            Accept();
        });
    }

    tcp::acceptor acceptor;
    FairPool requestThread{1};
    FairPool slowWork{SLOW_WORK_THREADS};
    std::thread socketThread;
};

HttpServer::HttpServer(const std::string& host, std::uint16_t port, Handler handler, SocketAcceptor acceptor,
                       const ServerLimits& limits)
    : listener(std::make_unique<Listener>(host, port, std::move(handler), std::move(acceptor), limits)) {}

HttpServer::~HttpServer() = default;

const std::string& HttpServer::url() const {
    return listener->url;
}

SocketTraffic HttpServer::traffic() const {
    return listener->services.traffic.total();
}

void HttpServer::RunOnSocketThread(const std::function<void()>& work) {
    const auto done = std::make_shared<std::latch>(1);
    asio::dispatch(listener->io, [&work, done] {
        work();
        done->count_down();
    });
    done->wait();
}

void HttpServer::Repeat(std::chrono::milliseconds period, std::function<void()> work) {
    listener->Repeat(period, work);
}

}  // namespace Server
