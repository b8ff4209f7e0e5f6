#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "support/RawConnection.h"

namespace Testing {

// One HTTP/1.1 request in bare bytes from a loopback address of the test's choosing, sent at once and answered whole
// when the server closes the connection. Needs no frames, so that many can be under way together.
class RawExchange {
public:
    struct Answer {
        int status = 0;  // 0: no answer came
        std::string body;

        Engine::Json Json() const { return Engine::Json::Parse(body); }
    };

    RawExchange(const std::string& serverUrl, const std::string& method, const std::string& target,
                const std::string& body = {}, const std::vector<std::string>& headers = {},
                const char* from = "127.0.0.1")
        : connection(serverUrl, from), start(std::chrono::steady_clock::now()) {
        std::string text = method + ' ' + target + " HTTP/1.1\r\nHost: test\r\n";
        const bool isUpgrade =
            std::ranges::any_of(headers, [](const std::string& header) { return header.starts_with("Upgrade:"); });
        text += isUpgrade ? "Connection: Upgrade\r\n" : "Connection: close\r\n";
        for (const std::string& header : headers) text += header + "\r\n";
        text += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        connection.Write(text);
    }

    // Reads what has come without waiting; true once the server has closed.
    bool IsAnswered() {
        while (!isClosed) {
            pollfd readable{connection.handle(), POLLIN, 0};
            if (poll(&readable, 1, 0) != 1) return false;
            Take();
        }
        return true;
    }

    // Waits up to 10 s for the whole answer.
    Answer Wait() {
        while (!isClosed) {
            if (!Take()) break;
        }
        return Parse();
    }

    // From the request to the end of the answer, once answered.
    std::chrono::duration<double, std::milli> elapsed() const { return end - start; }

private:
    bool Take() {
        const std::string bytes = connection.Read();
        if (bytes.empty()) {
            isClosed = true;
            end = std::chrono::steady_clock::now();
        }
        received += bytes;
        return !bytes.empty();
    }

    Answer Parse() const {
        const std::size_t space = received.find(' ');
        const std::size_t bodyStart = received.find("\r\n\r\n");
        if (space == received.npos || bodyStart == received.npos) return {};
        return {std::stoi(received.substr(space + 1, 3)), received.substr(bodyStart + 4)};
    }

    RawConnection connection;
    std::string received;
    bool isClosed = false;
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point end;
};

}  // namespace Testing
