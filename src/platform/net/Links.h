#pragma once

#include <string>
#include <vector>

namespace Platform::Links {

// Only http, https and market addresses are: a link may come from outside, and others can start programs.
bool IsAllowed(const std::string& address);

// Hands the address to the system's browser or store, never through a shell. False when it is not allowed or nothing
// opens it. A simulated run opens nothing.
bool Open(const std::string& address);

// The addresses that this run has opened, or would have.
const std::vector<std::string>& opened();

}  // namespace Platform::Links
