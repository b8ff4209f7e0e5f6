/*
 * Serves all sockets of a run on one thread with its own io_context, to which the main thread
 * posts its requests. An id ties the two sides together: the callbacks stay in listeners on the
 * main thread, the links in the worker's map. Events come back through wrappers that look the
 * callbacks up by id. Each posted task brings a Lockstep work token along, and Settle is called
 * after the post.
 */
#include "platform/net/SocketThread.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <thread>

#include "platform/net/Callbacks.h"
#include "platform/net/Lockstep.h"
#include "platform/net/Reachability.h"
#include "platform/net/SocketLink.h"

namespace Platform {

namespace asio = boost::asio;

struct SocketThread::Worker {
    asio::io_context io{1};
    // Without it, run would return as soon as no socket had work, and the thread would end.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
    std::map<int, std::weak_ptr<SocketLink>> links;  // the worker's alone; their pending operations own them
    // Must stay the last member: the thread starts here and uses those above.
    std::thread thread{[this] { io.run(); }};
};

SocketThread::SocketThread() : worker(std::make_unique<Worker>()) {
    Reachability::OnLost().Add(this, &SocketThread::OnNetworkLost);
}

SocketThread::~SocketThread() {
    // Makes run return without finishing pending work. Only after the join may the worker's
    // members be destroyed, as the thread uses them until then.
    worker->io.stop();
    worker->thread.join();
}

int SocketThread::Open(const Url& url, std::chrono::milliseconds connectTimeout, WebSocket::Events events) {
    const int id = ++lastId;
    // The entry lasts until the end event, which extracts it before calling onEnd; a Send or Close
    // from within that callback then finds no listener and does nothing.
    listeners[id] = std::move(events);

    // The link holds nothing but the id, so that no object of the game is ever destroyed on the worker.
    SocketLink::Setup setup{
        id,
        url,
        connectTimeout,
        {WhileAlive(this, [this, id] { listeners.at(id).onOpen(); }),
         WhileAlive(this, [this, id](const std::string& text) { listeners.at(id).onMessage(text); }),
         WhileAlive(this, [this, id](const SocketEnd& end) { listeners.extract(id).mapped().onEnd(end); })},
        Engine::MainThread::Queue(),
        Lockstep::LedgerFor(url),
        Lockstep::BeginWork()};
    asio::post(worker->io, [&worker = *worker, id, setup = std::move(setup)]() mutable {
        // Ended links leave expired entries behind, which are swept out whenever a socket opens.
        std::erase_if(worker.links, [](const auto& entry) { return entry.second.expired(); });
        worker.links[id] = SocketLink::Open(worker.io, std::move(setup));
    });
    Lockstep::Settle();
    return id;
}

void SocketThread::Send(int id, std::string text) {
    WithLink(id, [text = std::move(text)](SocketLink& link) { link.Send(text); });
}

void SocketThread::Close(int id) {
    WithLink(id, [](SocketLink& link) { link.Close(); });
}

void SocketThread::WithLink(int id, std::function<void(SocketLink&)> command) {
    if (!listeners.contains(id)) return;
    asio::post(worker->io, [&links = worker->links, id, command = std::move(command), pending = Lockstep::BeginWork()] {
        // The link may have ended while the command was on its way; the command is then dropped.
        if (const auto link = links[id].lock()) command(*link);
    });
    Lockstep::Settle();
}

void SocketThread::OnNetworkLost() {
    // All in one go, or the later sockets would still hear of the earlier ones leaving.
    asio::post(worker->io, [&links = worker->links, pending = Lockstep::BeginWork()] {
        for (const auto& [id, weakLink] : links) {
            if (const auto link = weakLink.lock()) link->Cut(Reachability::NO_NETWORK);
        }
    });
    Lockstep::Settle();
}

}  // namespace Platform
