/*
 * Runs one WebSocket from the handshake to its end, as an object that its own pending operations
 * keep alive. Start obtains a listener and takes the socket over; then one read after another
 * hands text to the listener, while outgoing text queues behind the single write in flight. A
 * failed read, or a close, leads to End, which releases the listener and takes the socket's
 * numbers out of the shared traffic. No lock guards this state, so calls belong on the socket
 * thread.
 */
#include "server/http/WebSocketConnection.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

namespace Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

// Both limits are those of a real game server with its default settings.
constexpr std::size_t MAX_MESSAGE_BYTES = 4096;
constexpr std::size_t MAX_QUEUED_MESSAGES = 64;

constexpr std::chrono::seconds HANDSHAKE_TIMEOUT{2};

class WebSocketConnection final : public Socket, public std::enable_shared_from_this<WebSocketConnection> {
public:
    WebSocketConnection(const asio::any_io_executor& executor, ConnectionServices& services)
        : stream(executor), services(services) {}

    // Covers handlers that are destroyed without having run, as when the io_context goes.
    ~WebSocketConnection() { End(); }

    bool Start(asio::ip::tcp::socket& socket, const RawRequest& raw, const HttpRequest& request, Quota::Share& share) {
        // `isOpen` is still false here, so Send, Ping and Close do nothing until the handshake is
        // done.
        listener = services.acceptor(request, *this);
        if (!listener) return false;
        connection = std::move(share);
        Count({.sockets = 1});

        stream.next_layer() = std::move(socket);
        // Only the handshakes are timed. There is no idle timeout and no automatic ping, so
        // noticing a silent client is left to the listener.
        stream.set_option(websocket::stream_base::timeout{HANDSHAKE_TIMEOUT, websocket::stream_base::none(), false});
        stream.read_message_max(MAX_MESSAGE_BYTES);
        stream.auto_fragment(false);
        stream.control_callback([this](websocket::frame_type type, beast::string_view) {
            if (type != websocket::frame_type::pong || !isOpen) return;
            listener->OnPong();
            Count({.handled = 1});
        });
        stream.async_accept(raw, [self = shared_from_this()](beast::error_code error) {
            if (error) return self->End();
            self->isOpen = true;
            self->Read();
        });
        return true;
    }

    void Send(std::string text) override {
        if (!CanWrite()) return;
        // The message being written stays in the queue and counts too: with 64 unfinished, the
        // 65th closes the socket.
        if (outbox.size() >= MAX_QUEUED_MESSAGES) return Close();
        Count({.sent = 1});
        outbox.push_back(std::move(text));
        // The stream allows one write at a time, so a longer queue means that WriteNext is already
        // at work.
        if (outbox.size() == 1) WriteNext();
    }

    void Ping() override {
        if (!CanWrite() || isPinging) return;
        Count({.sent = 1});
        isPinging = true;
        stream.async_ping({}, [self = shared_from_this()](beast::error_code) { self->isPinging = false; });
    }

    void Close() override {
        if (!CanWrite()) return;
        isOpen = false;
        Count({.sent = 1});

        // A peer that is behind or silent would never complete the closing handshake.
        if (!outbox.empty()) return Drop();
        stream.async_close(websocket::close_code::none,
                           [self = shared_from_this()](beast::error_code) { self->Drop(); });
        // Posted, because the listener may be the caller and must not be destroyed inside its own
        // call.
        asio::post(stream.get_executor(), [self = shared_from_this()] { self->End(); });
    }

private:
    // The server sets `isStopping` after its socket thread has ended, when a write begun now would
    // never complete.
    bool CanWrite() const { return isOpen && !services.isStopping; }

    void Read() {
        stream.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->End();
            self->OnMessage();
            self->Read();
        });
    }

    void OnMessage() {
        // Only text is served. Close clears `isOpen`, so a binary message, or one that arrives
        // during the closing handshake, is read and thrown away.
        if (stream.got_binary()) Close();
        if (isOpen) {
            listener->OnMessage({static_cast<const char*>(buffer.cdata().data()), buffer.size()});
            Count({.handled = 1});
        }
        buffer.clear();
    }

    void WriteNext() {
        stream.async_write(asio::buffer(outbox.front()),
                           [self = shared_from_this()](beast::error_code error, std::size_t) {
                               if (error) return self->Drop();
                               self->outbox.pop_front();
                               if (!self->outbox.empty()) self->WriteNext();
                           });
    }

    // The pending read then fails, and ends the connection.
    void Drop() {
        beast::error_code ignored;
        stream.next_layer().close(ignored);
    }

    void End() {
        // Cleared first, so that a listener that sends while it is destroyed has no effect.
        isOpen = false;
        listener.reset();
        // Takes back just what this socket added: after 5 handled and 3 sent, it adds -1, -5 and
        // -3. Its own numbers are then zero, so a second End changes nothing.
        Count({-traffic.sockets, -traffic.handled, -traffic.sent});
    }

    void Count(const SocketTraffic& change) {
        traffic += change;
        services.traffic.Add(change);
    }

    websocket::stream<asio::ip::tcp::socket, /*deflateSupported=*/false> stream;
    ConnectionServices& services;
    std::unique_ptr<SocketListener> listener;
    Quota::Share connection;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    SocketTraffic traffic;
    bool isOpen = false;
    bool isPinging = false;
};

}  // namespace

bool ServeWebSocket(asio::ip::tcp::socket& socket, const RawRequest& raw, const HttpRequest& request,
                    Quota::Share& connection, ConnectionServices& services) {
    // After a refusal the object dies with this expression; otherwise the handler of the pending
    // handshake holds it.
    return std::make_shared<WebSocketConnection>(socket.get_executor(), services)
        ->Start(socket, raw, request, connection);
}

}  // namespace Server
