#pragma once

#include "engine/core/Event.h"

// Whether the device has a network. A desktop is taken to have one, since the services may be on the machine itself:
// a service that cannot be reached shows in Failure::isUnreachable.
namespace Platform::Reachability {

bool IsReachable();
// Off also drops every open connection, and every request fails until it is on again.
void SetReachable(bool isReachable);

Engine::Event<>& OnLost();

inline constexpr const char* NO_NETWORK = "No internet connection";

}  // namespace Platform::Reachability
