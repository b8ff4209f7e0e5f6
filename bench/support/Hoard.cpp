#include "support/Hoard.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <vector>

#include "platform/net/Url.h"

namespace Bench {
namespace {

constexpr int POLL_MILLISECONDS = 10;

struct Held {
    int descriptor = -1;
    std::size_t sent = 0;
};

int Connect(const std::string& from, int port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in source{AF_INET, 0, {}};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    sockaddr_in server{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (bind(descriptor, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        (connect(descriptor, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

Hoard::Hoard(const std::string& url, std::string from, int connections, std::string opening)
    : port(std::stoi(Platform::Url::Parse(url)->port)),
      from(std::move(from)),
      connections(connections),
      opening(std::move(opening)) {
    thread = std::thread([this] { Run(); });
}

Hoard::~Hoard() {
    Stop();
}

void Hoard::Stop() {
    isStopping = true;
    if (thread.joinable()) thread.join();
}

void Hoard::Run() {
    std::vector<Held> held(connections);
    std::vector<pollfd> watched(connections);
    while (!isStopping) {
        for (std::size_t i = 0; i < held.size(); ++i) {
            if (held[i].descriptor < 0 && (held[i] = {Connect(from, port), 0}).descriptor >= 0) ++openings;
            const bool isSending = held[i].sent < opening.size();
            watched[i] = {held[i].descriptor, static_cast<short>(POLLIN | (isSending ? POLLOUT : 0)), 0};
        }
        poll(watched.data(), watched.size(), POLL_MILLISECONDS);
        for (std::size_t i = 0; i < held.size(); ++i) {
            Held& connection = held[i];
            if (connection.descriptor < 0) continue;
            if (watched[i].revents & POLLOUT) {
                const ssize_t sent = send(connection.descriptor, opening.data() + connection.sent,
                                          opening.size() - connection.sent, MSG_NOSIGNAL);
                if (sent > 0) connection.sent += sent;
            }
            if (watched[i].revents & (POLLIN | POLLERR | POLLHUP)) {
                close(connection.descriptor);
                connection.descriptor = -1;
            }
        }
    }
    for (const Held& connection : held) {
        if (connection.descriptor >= 0) close(connection.descriptor);
    }
}

}  // namespace Bench
