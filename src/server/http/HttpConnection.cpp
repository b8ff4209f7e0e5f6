#include "server/http/HttpConnection.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/read_size.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <cstdio>
#include <exception>

#include "server/http/WebSocketConnection.h"

namespace Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

constexpr std::uint64_t MAX_BODY_BYTES = 1024 * 1024;
constexpr std::uint32_t MAX_HEADER_BYTES = 16 * 1024;
// What a connection reads ahead of its parser at most, beside the body: a whole head and a little more.
constexpr std::size_t MAX_BUFFER_BYTES = MAX_HEADER_BYTES + 4 * 1024;

const HttpResponse TOO_LARGE{413, R"({"code":3,"message":"Request too large","error":"Request too large"})"};
// Code 8 is the game server's "resource exhausted" and 14 its "unavailable"; the cloud reads the "error" text.
const HttpResponse ADDRESS_BUSY{
    429, R"({"code":8,"message":"Too many unfinished requests from this address","error":"Too many requests"})"};
const HttpResponse SERVER_BUSY{
    503, R"({"code":14,"message":"Too many unfinished requests, try again later","error":"Service unavailable"})"};

// Takes the body over, so that it is held once.
HttpRequest ToRequest(RawRequest& raw) {
    const std::string target(raw.target());
    const std::size_t mark = target.find('?');
    HttpRequest request{std::string(raw.method_string()),
                        target.substr(0, mark),
                        Form(mark == target.npos ? "" : target.substr(mark + 1)),
                        {},
                        std::move(raw.body())};
    for (const auto& field : raw) request.headers[ToLower(std::string(field.name_string()))] = field.value();
    return request;
}

// Turns what a service throws into an answer.
HttpReply Answer(const std::function<HttpReply()>& step) {
    try {
        return step();
    } catch (const HttpResponse& refusal) {
        return refusal;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "[Server] A request failed: %s\n", failure.what());
        return HttpResponse{500, R"({"code":13,"message":"Internal error","error":"Internal error"})"};
    }
}

// Off the request thread; what the work throws is thrown again when the rest runs, on the request thread.
Continuation RunSlowWork(const SlowWork& work) {
    try {
        return work();
    } catch (...) {
        return [failure = std::current_exception()]() -> HttpResponse { std::rethrow_exception(failure); };
    }
}

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(asio::ip::tcp::socket socket, Quota::Share connection, ConnectionServices& services)
        : peer(PeerOf(socket)),
          executor(socket.get_executor()),
          stream(std::move(socket)),
          services(services),
          connection(std::move(connection)) {}

    ~HttpConnection() { StopIdling(); }

    // The head must come whole within its time, from the opening or the last answer on.
    void Read() {
        parser.emplace();
        parser->body_limit(MAX_BODY_BYTES);
        parser->header_limit(MAX_HEADER_BYTES);
        stream.expires_after(services.headTime);
        Idle();
        if (buffer.size() == 0) return ReadHead();
        ParseHead();  // the next request came with the last
    }

private:
    static bool IsTooLarge(beast::error_code error) {
        return error == http::error::body_limit || error == http::error::header_limit ||
               error == http::error::buffer_overflow;
    }

    // Until its head is whole, the connection may be closed to make room for another address's.
    void Idle() {
        if (idling) return;
        idling = services.idle.Add(peer, [this] {
            idling.reset();
            connection.GiveBack();
            beast::error_code error;
            stream.socket().close(error);
        });
    }

    void StopIdling() {
        if (idling) services.idle.Remove(peer, *std::exchange(idling, std::nullopt));
    }

    // A piece at a time, so that what the head holds counts for its address as it grows.
    void ReadHead() {
        const std::size_t room = beast::read_size(buffer, MAX_BUFFER_BYTES);
        if (room == 0) return Write(TOO_LARGE, false);
        stream.async_read_some(buffer.prepare(room),
                               [self = shared_from_this()](beast::error_code error, std::size_t count) {
                                   if (error) return;
                                   self->buffer.commit(count);
                                   self->ParseHead();
                               });
    }

    void ParseHead() {
        beast::error_code error;
        buffer.consume(parser->put(buffer.data(), error));
        if (IsTooLarge(error)) return Write(TOO_LARGE, false);
        if (error && error != http::error::need_more) return;
        if (!Hold(buffer.capacity())) return;
        if (!parser->is_header_done()) return ReadHead();
        OnHead();
    }

    // Holds that many bytes for the request, or refuses it, unread, with the limit that it would pass.
    bool Hold(std::uint64_t bytes) {
        requestBytes.GiveBack();
        auto [share, refusal] = services.requestBytes.Take(peer, static_cast<std::int64_t>(bytes));
        if (refusal == Quota::Refusal::Address) Send(ADDRESS_BUSY, false);
        if (refusal == Quota::Refusal::Total) Send(SERVER_BUSY, false);
        requestBytes = std::move(share);
        return refusal == Quota::Refusal::None;
    }

    // The body is read only once its bytes have room under the limits; a chunked one may be the largest.
    void OnHead() {
        StopIdling();
        const std::uint64_t bodyBytes = parser->chunked() ? MAX_BODY_BYTES : parser->content_length().value_or(0);
        if (bodyBytes > MAX_BODY_BYTES) return Write(TOO_LARGE, false);
        if (!Hold(bodyBytes + buffer.capacity())) return;
        if (parser->is_done()) return OnRead({});
        stream.expires_after(services.bodyTime);
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error) {
        if (IsTooLarge(error)) return Write(TOO_LARGE, false);
        if (error) return;

        RawRequest& raw = parser->get();
        HttpRequest request = ToRequest(raw);
        request.peer = peer;
        if (beast::websocket::is_upgrade(raw)) {
            try {
                if (ServeWebSocket(stream.socket(), raw, request, connection, services)) return;
            } catch (const HttpResponse& refusal) {
                return Write(refusal, false);
            }
            return Write({401, "Missing or invalid token\n", "text/plain; charset=utf-8"}, false);
        }
        const bool keepAlive = raw.keep_alive();
        parser.reset();

        services.postToRequestThread(peer, [self = shared_from_this(), request = std::move(request), keepAlive] {
            self->Settle(Answer([&] { return self->services.handler(request); }), keepAlive);
        });
    }

    // On the request thread: answers, or sends the slow part to the pool and comes back for the rest.
    void Settle(HttpReply reply, bool keepAlive) {
        if (auto* slow = std::get_if<SlowWork>(&reply)) {
            return services.postSlowWork(peer, [self = shared_from_this(), work = std::move(*slow), keepAlive] {
                self->services.postToRequestThread(self->peer, [self, rest = RunSlowWork(work), keepAlive] {
                    self->Settle(Answer([&] { return rest(); }), keepAlive);
                });
            });
        }
        HttpResponse answer = HoldAnswer(std::move(std::get<HttpResponse>(reply)), keepAlive);
        asio::post(executor, [self = shared_from_this(), answer = std::move(answer), keepAlive]() mutable {
            self->Send(std::move(answer), keepAlive);
        });
    }

    // The request's bytes are given back, and the answer's held from its making until it is written: a client that
    // never reads holds them within the same limits. Past those it gets the small refusal instead.
    HttpResponse HoldAnswer(HttpResponse answer, bool& keepAlive) {
        requestBytes.GiveBack();
        auto [share, refusal] = services.requestBytes.Take(peer, static_cast<std::int64_t>(answer.body.size()));
        requestBytes = std::move(share);
        if (refusal == Quota::Refusal::None) return answer;
        keepAlive = false;
        return refusal == Quota::Refusal::Address ? ADDRESS_BUSY : SERVER_BUSY;
    }

    // On the socket thread, for its own refusals.
    void Write(const HttpResponse& answer, bool keepAlive) {
        requestBytes.GiveBack();
        Send(answer, keepAlive);
    }

    void Send(HttpResponse answer, bool keepAlive) {
        StopIdling();
        response.emplace();
        response->result(static_cast<unsigned>(answer.status));
        response->set(http::field::content_type, answer.contentType);
        if (!answer.etag.empty()) response->set(http::field::etag, answer.etag);
        response->keep_alive(keepAlive);
        response->body() = std::move(answer.body);
        response->prepare_payload();

        stream.expires_after(services.bodyTime);
        http::async_write(stream, *response, [self = shared_from_this()](beast::error_code error, std::size_t) {
            // Written, or never to be: the system holds what is still to go, and the answer's memory is free again.
            self->requestBytes.GiveBack();
            const bool keepAlive = self->response->keep_alive();
            self->response.reset();
            if (error) return;
            if (keepAlive) return self->Read();
            self->stream.socket().shutdown(asio::socket_base::shutdown_send, error);
            self->Drain();
        });
    }

    // Closing with unread input resets the connection, and the client would lose the answer. The bytes are thrown away
    // as they come, up to what a small request still sends after the answer: the rest of a refused megabyte is not
    // worth a core's time.
    void Drain(std::size_t drained = 0) {
        constexpr std::size_t CHUNK_BYTES = 16 * 1024;
        constexpr std::size_t MAX_DRAINED_BYTES = 64 * 1024;
        if (drained >= MAX_DRAINED_BYTES) return;
        buffer.clear();
        stream.async_read_some(buffer.prepare(CHUNK_BYTES),
                               [self = shared_from_this(), drained](beast::error_code error, std::size_t count) {
                                   if (!error) self->Drain(drained + count);
                               });
    }

    const std::string peer;
    const asio::any_io_executor executor;  // The socket thread's; readable from any.
    beast::tcp_stream stream;
    ConnectionServices& services;
    Quota::Share connection;
    Quota::Share requestBytes;
    std::optional<IdleConnections::Place> idling;
    beast::flat_buffer buffer{MAX_BUFFER_BYTES};
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<http::response<http::string_body>> response;  // Only while it is written.
};

}  // namespace

void ServeHttp(asio::ip::tcp::socket socket, Quota::Share connection, ConnectionServices& services) {
    std::make_shared<HttpConnection>(std::move(socket), std::move(connection), services)->Read();
}

// Keys a client's limits and turns: an IPv4 client of a dual-stack socket counts as itself.
std::string PeerOf(const asio::ip::tcp::socket& socket) {
    beast::error_code error;
    auto address = socket.remote_endpoint(error).address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return error ? std::string() : address.to_string();
}

}  // namespace Server
