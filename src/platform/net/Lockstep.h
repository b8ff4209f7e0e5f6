#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/PendingWork.h"
#include "platform/net/SocketLedger.h"
#include "platform/net/Url.h"

// Makes a simulated run repeat exactly although it talks over real sockets. Whatever stirs the network (a request,
// a message, a tick of the in-process server) is followed by a wait until all its effects have arrived, so only one
// thing is ever under way and every answer is delivered in the next frame. A frame that stirs nothing waits for
// nothing, and a run on the real clock never waits at all.
namespace Platform::Lockstep {

// A server in this process that runs on the game's clock.
struct Server {
    std::string url;
    // Does what is due by now; true when that may have stirred the network.
    std::function<bool()> advance;
    std::function<SocketCount()> count;
};

// From now on the server is advanced once a frame.
void Attach(Server server);

// On in a simulated run. A test turns it off to let game time pass while an answer is outstanding.
void SetEnabled(bool isEnabled);

// For the network clients: work that Settle must wait for, and where a socket to that address keeps its count
// (null unless it leads to the attached server).
Engine::PendingWork::Token BeginWork();
std::shared_ptr<SocketLedger> LedgerFor(const Url& url);
void Settle();

}  // namespace Platform::Lockstep
