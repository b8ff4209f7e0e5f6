/*
 * Splits, rebuilds and escapes web addresses with libcurl, whose handles and strings are given to
 * owners that free them.
 */
#include "platform/net/Url.h"

#include <curl/curl.h>

#include <memory>

namespace Platform {
namespace {

// Frees libcurl's string after copying it; null, as for a missing part, becomes an empty text.
std::string Take(char* curlText) {
    const std::unique_ptr<char, decltype(&curl_free)> owner(curlText, curl_free);
    return curlText ? curlText : "";
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;

    const auto piece = [&](CURLUPart which) {
        char* value = nullptr;
        // The flag fills in the scheme's port when the address has none, such as 443 for https.
        curl_url_get(url.get(), which, &value, CURLU_DEFAULT_PORT);
        return Take(value);
    };
    const std::string scheme = piece(CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    const std::string query = piece(CURLUPART_QUERY);
    // Path "/a" and query "x=1" make "/a?x=1"; a fragment is left out.
    return Url{scheme == "https", piece(CURLUPART_HOST), piece(CURLUPART_PORT),
               piece(CURLUPART_PATH) + (query.empty() ? "" : '?' + query)};
}

std::string Url::Origin() const {
    return (isSecure ? "https://" : "http://") + host + ':' + port;
}

bool Url::IsLoopback() const {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string UrlEscape(std::string_view text) {
    // To libcurl a length of 0 means "measure it", which would read past a view without a closing
    // null.
    return text.empty() ? "" : Take(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}  // namespace Platform
