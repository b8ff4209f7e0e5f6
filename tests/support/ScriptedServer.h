#pragma once

#include <deque>
#include <mutex>

#include "platform/net/Lockstep.h"
#include "server/http/HttpServer.h"

namespace Testing {

// A server that says only what the test tells it to and keeps what it is sent: for answers and orders of events that
// our own server never gives. It accepts every socket, and takes the in-process server's place in the lockstep.
class ScriptedServer {
public:
    ScriptedServer()
        : http("127.0.0.1", 0, std::bind_front(&ScriptedServer::Respond, this),
               std::bind_front(&ScriptedServer::Accept, this)) {
        const auto count = [this] {
            const Server::SocketTraffic traffic = http.traffic();
            return Platform::SocketCount{traffic.sockets, traffic.handled, traffic.sent};
        };
        Platform::Lockstep::Attach({url(), [] { return false; }, count});
    }

    // The lockstep goes on without it.
    ~ScriptedServer() { Platform::Lockstep::SetEnabled(false); }

    const std::string& url() const { return http.url(); }

    // For the next request that has no answer yet. One that finds none gets status 500.
    void WillAnswer(int status, std::string body) {
        const std::lock_guard lock(mutex);
        answers.push_back({status, std::move(body)});
    }

    // Over the socket that was opened last.
    void Say(const std::string& text) {
        http.RunOnSocketThread([&] { newestSocket->Send(text); });
        Platform::Lockstep::Settle();
    }

    std::vector<Server::HttpRequest> TakeRequests() { return Take(requests); }
    std::vector<std::string> TakeMessages() { return Take(messages); }

private:
    struct Listener : Server::SocketListener {
        explicit Listener(ScriptedServer& server) : server(server) {}
        void OnPong() override {}
        void OnMessage(std::string_view text) override {
            const std::lock_guard lock(server.mutex);
            server.messages.emplace_back(text);
        }
        ScriptedServer& server;
    };

    template <class List>
    List Take(List& list) {
        const std::lock_guard lock(mutex);
        return std::exchange(list, {});
    }

    Server::HttpResponse Respond(const Server::HttpRequest& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        if (answers.empty()) return {500, "unexpected"};
        const Server::HttpResponse answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::unique_ptr<Server::SocketListener> Accept(const Server::HttpRequest& request, Server::Socket& socket) {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        newestSocket = &socket;
        return std::make_unique<Listener>(*this);
    }

    std::mutex mutex;
    std::deque<Server::HttpResponse> answers;
    std::vector<Server::HttpRequest> requests;
    std::vector<std::string> messages;
    Server::Socket* newestSocket = nullptr;
    Server::HttpServer http;
};

}  // namespace Testing
