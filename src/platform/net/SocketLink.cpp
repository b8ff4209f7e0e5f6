/*
 * Runs one WebSocket connection on an io_context, from name lookup through TCP, optional TLS and
 * the HTTP upgrade to its end. A link goes from Opening to Open, perhaps to Closing, and at last
 * to Ended; the network handlers are wrapped in Then, which keeps the link alive and turns an
 * error into End. Events leave through Deliver, to the ledger if there is one and otherwise to the
 * main thread's queue. The link has no lock, so its methods must run on the thread that runs the
 * io_context.
 */
#include "platform/net/SocketLink.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

namespace Platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using Kind = SocketEnd::Kind;

constexpr std::size_t MAX_MESSAGE_BYTES = 256 * 1024;
constexpr std::chrono::seconds CLOSE_TIMEOUT{2};
// Half way through we ping, so only a server that is really gone stays silent this long.
constexpr std::chrono::seconds SILENCE_TIMEOUT{20};

struct PlainTransport {
    explicit PlainTransport(asio::io_context& io) : stream(io) {}

    template <class Handler>
    void Secure(const std::string&, Handler onDone) {
        // Plain TCP has nothing to negotiate, so the upgrade follows at once.
        onDone(error_code());
    }

    websocket::stream<tcp::socket, /*deflateSupported=*/false> stream;
};

struct TlsTransport {
    explicit TlsTransport(asio::io_context& io) : stream(io, context) { context.set_default_verify_paths(); }

    template <class Handler>
    void Secure(const std::string& host, Handler onDone) {
        auto& tls = stream.next_layer();
        // Must be set before the handshake, whose first message carries the name; a server with
        // several hosts picks its certificate by it.
        SSL_set_tlsext_host_name(tls.native_handle(), host.c_str());
        tls.set_verify_mode(asio::ssl::verify_peer);
        // Checking the chain alone would accept a valid certificate of some other host.
        tls.set_verify_callback(asio::ssl::host_name_verification(host));
        tls.async_handshake(asio::ssl::stream_base::client, std::move(onDone));
    }

    // Declared before the stream, which is built from it.
    asio::ssl::context context{asio::ssl::context::tls_client};
    websocket::stream<asio::ssl::stream<tcp::socket>, /*deflateSupported=*/false> stream;
};

bool IsDisconnection(error_code error) {
    return error == websocket::error::closed || error == asio::error::eof || error == asio::error::connection_reset ||
           error == asio::error::broken_pipe || error == asio::ssl::error::stream_truncated;
}

template <class Transport>
class Link final : public SocketLink, public std::enable_shared_from_this<Link<Transport>> {
public:
    Link(asio::io_context& io, Setup setup) : setup(std::move(setup)), transport(io), resolver(io), deadline(io) {}

    void Connect() {
        // This one deadline spans lookup, connect, TLS and upgrade, as only OnOpen or End cancels
        // it.
        EndAfter(setup.connectTimeout, {Kind::Failed, 0, "Connection timeout"});
        resolver.async_resolve(HostName(), setup.url.port, Then([this](const tcp::resolver::results_type& addresses) {
                                   asio::async_connect(socket(), addresses, Then([this](auto) { OnConnected(); }));
                               }));
    }

    void Send(std::string text) override {
        if (state != State::Open) return;
        Count(1, 0);
        outbox.push_back(std::move(text));
        // Beast allows one write at a time. The message being written stays in the outbox, so a
        // size of 1 means that none was under way; with 2 or more, the running write's handler
        // goes on to the next.
        if (outbox.size() == 1) WriteNext();
    }

    void Close() override {
        if (state == State::Opening) return End({Kind::Closed, 0, "Closed"});
        if (state != State::Open) return;
        // Set before EndAfter, which remembers the current state, and before WriteNext, which
        // sends the close frame only in this state.
        state = State::Closing;
        Count(1, 0);
        EndAfter(CLOSE_TIMEOUT, {Kind::Closed, 0, "Closed"});
        // With messages left, the running write empties the outbox first and then closes.
        if (outbox.empty()) WriteNext();
    }

    void Cut(std::string reason) override { End({Kind::Closed, 0, std::move(reason)}); }

private:
    enum class State { Opening, Open, Closing, Ended };

    tcp::socket& socket() { return beast::get_lowest_layer(transport.stream); }

    std::string HostName() const {
        const std::string& host = setup.url.host;
        // The resolver and the certificate check take an IPv6 address without brackets: "[::1]"
        // has 5 characters, and the 3 from index 1 are "::1". The upgrade request keeps them.
        return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
    }

    // A completion handler that keeps the link alive, ends it on an error and otherwise goes on with `next`.
    template <class Next>
    auto Then(Next next) {
        return [this, self = this->shared_from_this(), next](error_code error, auto... results) {
            // End cancels what is pending, and those handlers still run, with an error; this keeps
            // them from touching an ended link.
            if (state == State::Ended) return;
            if (error) return End(Explain(error));
            next(results...);
        };
    }

    void OnConnected() {
        error_code ignored;
        // Small messages go out at once instead of waiting to be merged. The connection works
        // without it, so an error does not matter.
        socket().set_option(tcp::no_delay(true), ignored);
        transport.Secure(HostName(), Then([this] {
                             transport.stream.async_handshake(upgrade, setup.url.host + ':' + setup.url.port,
                                                              setup.url.target, Then([this] { OnOpen(); }));
                         }));
    }

    void OnOpen() {
        state = State::Open;
        deadline.cancel();
        auto& stream = transport.stream;
        stream.set_option(websocket::stream_base::timeout{CLOSE_TIMEOUT, SILENCE_TIMEOUT, /*keep_alive_pings=*/true});
        stream.read_message_max(MAX_MESSAGE_BYTES);
        stream.control_callback([this](websocket::frame_type type, beast::string_view) {
            // A ping is one message to the client, and its pong one to the server.
            if (type == websocket::frame_type::ping) Count(1, 1);  // The stream sends the pong by itself.
        });
        // The event is handed over before the socket is counted and the opening token released, so
        // whoever sees either finds the event already there.
        Deliver(setup.events.onOpen);
        Count(0, 0);
        setup.opening.reset();
        Read();
    }

    void Read() {
        transport.stream.async_read(buffer, Then([this](std::size_t size) {
                                        // Copied out, because the buffer is reused for the next
                                        // message while the event still waits for the main thread.
                                        const std::string text(static_cast<const char*>(buffer.cdata().data()), size);
                                        buffer.clear();
                                        Deliver([onMessage = setup.events.onMessage, text] { onMessage(text); });
                                        // Counted after Deliver, so that the ledger never shows a
                                        // message as arrived before its event is held.
                                        Count(0, 1);
                                        // A read must be pending at all times, since Beast handles
                                        // pings and close frames only within one.
                                        Read();
                                    }));
    }

    void WriteNext() {
        if (!outbox.empty()) {
            // The write refers to the string's own memory, so it is popped only on completion; a
            // push_back to a deque leaves its other elements in place.
            transport.stream.async_write(asio::buffer(outbox.front()), Then([this](std::size_t) {
                                             outbox.pop_front();
                                             WriteNext();
                                         }));
        } else if (state == State::Closing) {
            transport.stream.async_close(websocket::close_code::normal, Then([this] { End(Explain({})); }));
        }
    }

    // Judges an error by the state as well: an end of file is Failed while Opening but Closed
    // while Open, and in Closing whatever happens counts as Closed. A declined upgrade comes first
    // and gives its HTTP status, such as 403.
    SocketEnd Explain(error_code error) {
        if (error == websocket::error::upgrade_declined) {
            return {Kind::Refused, static_cast<int>(upgrade.result_int()), "The server refused the connection"};
        }
        const bool isClosed = state == State::Closing || (state == State::Open && IsDisconnection(error));
        if (isClosed) return {Kind::Closed, transport.stream.reason().code, "The connection was closed"};
        return {Kind::Failed, 0, error == beast::error::timeout ? "Connection timeout" : error.message()};
    }

    void EndAfter(std::chrono::milliseconds delay, SocketEnd end) {
        deadline.expires_after(delay);
        // Not wrapped in Then, as a cancelled timer reports an error that must not end the link.
        // The state check covers a timer that had already run out when the state changed.
        deadline.async_wait([self = this->shared_from_this(), end, stateThen = state](error_code error) {
            if (!error && self->state == stateThen) self->End(end);
        });
    }

    void End(const SocketEnd& end) {
        // The first end wins, so onEnd is delivered once, however many handlers, timers or calls
        // follow.
        if (std::exchange(state, State::Ended) == State::Ended) return;
        Deliver([onEnd = setup.events.onEnd, end] { onEnd(end); });
        deadline.cancel();
        resolver.cancel();
        error_code ignored;
        // Makes the pending operations complete with an error; their handlers then let go of the
        // link.
        socket().close(ignored);
        if (setup.ledger) setup.ledger->Forget(setup.id);
        setup.opening.reset();
    }

    void Deliver(std::function<void()> event) {
        if (setup.ledger) return setup.ledger->Hold(setup.id, std::move(event));
        setup.mainThread->Post(std::move(event));
    }

    void Count(int toServer, int toClient) {
        // After End, a count would bring back the entry that Forget has erased.
        if (setup.ledger && state != State::Ended) setup.ledger->Count(setup.id, toServer, toClient);
    }

    Setup setup;
    Transport transport;
    tcp::resolver resolver;
    asio::steady_timer deadline;
    // Filled by the handshake while it runs, so it must live as long as the link; Explain reads
    // the status from it.
    websocket::response_type upgrade;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    State state = State::Opening;
};

template <class Transport>
std::shared_ptr<SocketLink> Connect(asio::io_context& io, SocketLink::Setup setup) {
    const auto link = std::make_shared<Link<Transport>>(io, std::move(setup));
    // Apart from the constructor, because shared_from_this works only once a shared_ptr owns the
    // link.
    link->Connect();
    return link;
}

}  // namespace

std::shared_ptr<SocketLink> SocketLink::Open(asio::io_context& io, Setup setup) {
    return setup.url.isSecure ? Connect<TlsTransport>(io, std::move(setup))
                              : Connect<PlainTransport>(io, std::move(setup));
}

}  // namespace Platform
