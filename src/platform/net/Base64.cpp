/*
 * Converts through OpenSSL's block functions; decoding first brings the text to the padded
 * standard alphabet that they need.
 */
#include "platform/net/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Platform::Base64 {
namespace {

// Both of OpenSSL's block functions have this shape; the encoder also writes a final zero.
std::optional<std::string> Convert(int (*convert)(unsigned char*, const unsigned char*, int), std::string_view input) {
    // Four characters for each started group of three, plus the final zero: 4 bytes give 4 / 3 * 4
    // + 5 = 9.
    std::string output(input.size() / 3 * 4 + 5, '\0');
    const int size = convert(reinterpret_cast<unsigned char*>(output.data()),
                             reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (size < 0) return std::nullopt;
    output.resize(size);
    return output;
}

}  // namespace

std::string Encode(std::string_view bytes) {
    return Convert(EVP_EncodeBlock, bytes).value();
}

std::optional<std::string> Decode(std::string text) {
    std::erase(text, '=');
    if (text.empty()) return "";
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    // Taken before padding, since EVP_DecodeBlock counts padding as zero bytes: "QQ" keeps 2 * 3 /
    // 4 = 1 byte of the 3 decoded.
    const std::size_t size = text.size() * 3 / 4;
    text.append((4 - text.size() % 4) % 4, '=');

    auto bytes = Convert(EVP_DecodeBlock, text);
    if (bytes) bytes->resize(size);
    return bytes;
}

}  // namespace Platform::Base64
