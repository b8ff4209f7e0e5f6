#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <string>

#include "platform/net/Url.h"

namespace Testing {

// A bare TCP socket on loopback, for playing a peer that breaks the rules.
class RawConnection {
public:
    // Listens, and never answers whoever connects.
    RawConnection() {
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        bind(descriptor, reinterpret_cast<sockaddr*>(&address), size);
        listen(descriptor, SOMAXCONN);
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    // From any address in 127.0.0.0/8, so that a test can be several clients of one server; a small `receiveBytes`
    // plays a client that reads slowly or never, whose answers the server must hold.
    explicit RawConnection(const std::string& serverUrl, const char* from = "127.0.0.1", int receiveBytes = 0)
        : url(serverUrl) {
        if (receiveBytes > 0) setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
        sockaddr_in source = Loopback(0);
        inet_pton(AF_INET, from, &source.sin_addr);
        bind(descriptor, reinterpret_cast<sockaddr*>(&source), sizeof source);
        sockaddr_in address = Loopback(std::stoi(Platform::Url::Parse(url)->port));
        connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }

    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { close(descriptor); }

    void Write(std::string_view bytes) const { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // The next bytes; none when the peer has closed, or stays silent for 10 s.
    std::string Read() const {
        pollfd readable{descriptor, POLLIN, 0};
        std::string bytes(4096, '\0');
        const auto count = poll(&readable, 1, 10'000) == 1 ? recv(descriptor, bytes.data(), bytes.size(), 0) : 0;
        bytes.resize(count > 0 ? count : 0);
        return bytes;
    }

    int handle() const { return descriptor; }

    std::string url;

private:
    static sockaddr_in Loopback(int port) {
        return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    }

    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace Testing
