#pragma once

#include <boost/asio/ip/tcp.hpp>

#include "server/http/ConnectionServices.h"

namespace Server {

// Answers the requests of one connection until it ends or becomes a WebSocket.
void ServeHttp(boost::asio::ip::tcp::socket socket, ConnectionServices& services);

}  // namespace Server
