/*
 * Opens a WebSocket at once and records its opening, its messages and its end in plain fields for
 * a test to look at.
 */
#pragma once

#include <deque>
#include <optional>

#include "platform/net/WebSocket.h"

namespace Testing {

// A WebSocket that only keeps what happens to it.
struct TestSocket {
    explicit TestSocket(const std::string& url, std::chrono::milliseconds timeout = std::chrono::seconds(10))
        : socket(Platform::Url::Parse(url).value(), timeout,
                 {[this] { hasOpened = true; }, [this](const std::string& text) { received.push_back(text); },
                  [this](const Platform::SocketEnd& how) { end = how; }}) {}

    bool hasOpened = false;
    std::deque<std::string> received;
    std::optional<Platform::SocketEnd> end;
    // Declared last, so the fields its callbacks write to exist before it and outlive it.
    Platform::WebSocket socket;
};

}  // namespace Testing
