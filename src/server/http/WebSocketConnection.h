#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/http/ConnectionServices.h"

namespace Server {

using RawRequest = boost::beast::http::request<boost::beast::http::string_body>;

// Takes the connection over as a WebSocket; or leaves it alone and returns false, when the acceptor refuses.
bool ServeWebSocket(boost::asio::ip::tcp::socket& socket, const RawRequest& raw, const HttpRequest& request,
                    ConnectionServices& services);

}  // namespace Server
