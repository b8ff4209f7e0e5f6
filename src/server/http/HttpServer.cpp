#include "server/http/HttpServer.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/steady_timer.hpp>
#include <latch>
#include <thread>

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

class HttpServer::Listener {
public:
    Listener(const std::string& host, std::uint16_t port, Handler handler, SocketAcceptor socketAcceptor)
        : services{
              std::move(handler),
              std::move(socketAcceptor),
              [this](const std::string& client, std::function<void()> work) {
                  requestThread.Post(client, std::move(work));
              },
              [this](const std::string& client, std::function<void()> work) { slowWork.Post(client, std::move(work)); },
              {}},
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
            socket.set_option(tcp::no_delay(true), error);
            ServeHttp(std::move(socket), services);
            Accept();
        });
    }

    tcp::acceptor acceptor;
    FairPool requestThread{1};
    FairPool slowWork{SLOW_WORK_THREADS};
    std::thread socketThread;
};

HttpServer::HttpServer(const std::string& host, std::uint16_t port, Handler handler, SocketAcceptor acceptor)
    : listener(std::make_unique<Listener>(host, port, std::move(handler), std::move(acceptor))) {}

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
