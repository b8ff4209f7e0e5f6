#pragma once

#include <boost/asio/ip/tcp.hpp>

#include "server/http/ConnectionServices.h"

namespace Server {

// Answers the requests of one connection until it ends or becomes a WebSocket, which takes its share over.
void ServeHttp(boost::asio::ip::tcp::socket socket, Quota::Share connection, ConnectionServices& services);

// Keys a client's limits and turns: an IPv4 client of a dual-stack socket counts as itself. Empty once disconnected.
std::string PeerOf(const boost::asio::ip::tcp::socket& socket);

}  // namespace Server
