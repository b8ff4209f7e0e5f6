#include "server/http/HttpConnection.h"

#include <boost/beast/core/flat_buffer.hpp>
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
constexpr std::chrono::seconds IDLE_TIMEOUT{60};

HttpRequest ToRequest(const RawRequest& raw) {
    const std::string target(raw.target());
    const std::size_t mark = target.find('?');
    HttpRequest request{std::string(raw.method_string()),
                        target.substr(0, mark),
                        Form(mark == target.npos ? "" : target.substr(mark + 1)),
                        {},
                        raw.body()};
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

// Keys a client's limits and turns: an IPv4 client of a dual-stack socket counts as itself.
std::string PeerOf(const asio::ip::tcp::socket& socket) {
    beast::error_code error;
    auto address = socket.remote_endpoint(error).address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return error ? std::string() : address.to_string();
}

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(asio::ip::tcp::socket socket, ConnectionServices& services)
        : peer(PeerOf(socket)), executor(socket.get_executor()), stream(std::move(socket)), services(services) {}

    void Read() {
        parser.emplace();
        parser->body_limit(MAX_BODY_BYTES);
        parser->header_limit(MAX_HEADER_BYTES);
        stream.expires_after(IDLE_TIMEOUT);
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

private:
    void OnRead(beast::error_code error) {
        if (error == http::error::body_limit || error == http::error::header_limit) {
            return Write({413, R"({"code":3,"message":"Request too large","error":"Request too large"})"}, false);
        }
        if (error) return;

        const RawRequest& raw = parser->get();
        HttpRequest request = ToRequest(raw);
        request.peer = peer;
        if (beast::websocket::is_upgrade(raw)) {
            try {
                if (ServeWebSocket(stream.socket(), raw, request, services)) return;
            } catch (const HttpResponse& refusal) {
                return Write(refusal, false);
            }
            return Write({401, "Missing or invalid token\n", "text/plain; charset=utf-8"}, false);
        }

        services.postToRequestThread(
            peer, [self = shared_from_this(), request = std::move(request), keepAlive = raw.keep_alive()] {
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
        asio::post(executor, [self = shared_from_this(), answer = std::move(std::get<HttpResponse>(reply)), keepAlive] {
            self->Write(answer, keepAlive);
        });
    }

    void Write(const HttpResponse& answer, bool keepAlive) {
        response = {};
        response.result(static_cast<unsigned>(answer.status));
        response.set(http::field::content_type, answer.contentType);
        if (!answer.etag.empty()) response.set(http::field::etag, answer.etag);
        response.keep_alive(keepAlive);
        response.body() = answer.body;
        response.prepare_payload();

        stream.expires_after(IDLE_TIMEOUT);
        http::async_write(stream, response, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return;
            if (self->response.keep_alive()) return self->Read();
            self->stream.socket().shutdown(asio::socket_base::shutdown_send, error);
            self->Drain();
        });
    }

    // Closing with unread input resets the connection, and the client would lose the answer.
    void Drain() {
        constexpr std::size_t CHUNK_BYTES = 16 * 1024;
        stream.async_read_some(buffer.prepare(CHUNK_BYTES),
                               [self = shared_from_this()](beast::error_code error, std::size_t) {
                                   if (!error) self->Drain();
                               });
    }

    const std::string peer;
    const asio::any_io_executor executor;  // The socket thread's; readable from any.
    beast::tcp_stream stream;
    ConnectionServices& services;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> response;
};

}  // namespace

void ServeHttp(asio::ip::tcp::socket socket, ConnectionServices& services) {
    std::make_shared<HttpConnection>(std::move(socket), services)->Read();
}

}  // namespace Server
