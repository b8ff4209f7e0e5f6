/*
 * Checks an address, has SDL open it and records it for the run. One that is refused or fails to
 * open is not recorded.
 */
#include "platform/net/Links.h"

#include <SDL_misc.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Platform::Links {
namespace {

struct History {
    std::vector<std::string> addresses;
};

}  // namespace

bool IsAllowed(const std::string& address) {
    // Rejects spaces and control characters. As a signed char, a byte above 127 would be negative
    // and be rejected too.
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; })) return false;
    return std::ranges::any_of(std::array<std::string_view, 3>{"http://", "https://", "market://"}, [&](auto scheme) {
        return address.starts_with(scheme) && address.size() > scheme.size();
    });
}

bool Open(const std::string& address) {
    if (!IsAllowed(address)) {
        Engine::Log::Warning("[Links] Only http, https and market addresses are opened");
        return false;
    }
    if (!Engine::Clock::IsSimulated() && SDL_OpenURL(address.c_str()) != 0) return false;
    Engine::PerRun<History>().addresses.push_back(address);
    return true;
}

const std::vector<std::string>& opened() {
    return Engine::PerRun<History>().addresses;
}

}  // namespace Platform::Links
