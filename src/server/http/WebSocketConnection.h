#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/http/ConnectionServices.h"

namespace Server {

using RawRequest = boost::beast::http::request<boost::beast::http::string_body>;

// Takes the connection and its share over as a WebSocket; or leaves them alone and returns false, when the acceptor
// refuses.
bool ServeWebSocket(boost::asio::ip::tcp::socket& socket, const RawRequest& raw, const HttpRequest& request,
                    Quota::Share& connection, ConnectionServices& services);

}  // namespace Server
