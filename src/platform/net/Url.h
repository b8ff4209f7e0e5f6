#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// An absolute http or https address.
struct Url {
    bool isSecure = false;
    std::string host;  // an IPv6 address keeps its brackets
    std::string port;
    std::string target;  // path and query

    // Nothing for a malformed address or another scheme.
    static std::optional<Url> Parse(const std::string& text);

    // Scheme, host and port.
    std::string Origin() const;
    bool IsLoopback() const;
};

// Makes a text fit to be one segment of a path, or one value of a query or form.
std::string UrlEscape(std::string_view text);

}  // namespace Platform
