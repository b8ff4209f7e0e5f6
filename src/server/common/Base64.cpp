/*
 * Turns bytes into Base64 text and back through a small bit buffer: encoding takes in eight bits
 * and gives out six, decoding the reverse. Both encoders share one loop and differ in alphabet and
 * padding. Decoding answers bad text with nothing rather than an exception.
 */
#include "server/common/Base64.h"

#include <cstdint>

namespace Server::Base64 {
namespace {

constexpr std::string_view STANDARD = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view URL_SAFE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string EncodeWith(std::string_view alphabet, std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        // Used bits run off the top of the 32; at most four still wait here, so none is lost.
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += alphabet[bits >> (bitCount - 6) & 63];
    }
    // Zeros fill up the last 2 or 4 bits: "M" (77) gives 19, 'T', then its last bits 01 become
    // 010000, 16, 'Q'.
    if (bitCount > 0) text += alphabet[bits << (6 - bitCount) & 63];
    return text;
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text = EncodeWith(STANDARD, bytes);
    // The outer remainder turns 4 into 0 when the length already fits: "TQ" gets two signs, "TWFu"
    // none.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::string EncodeUrl(std::string_view bytes) {
    return EncodeWith(URL_SAFE, bytes);
}

std::optional<std::string> Decode(std::string_view text) {
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    // One digit left over holds six bits, too few for a byte.
    if (text.size() % 4 == 1) return std::nullopt;

    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : text) {
        std::size_t value = STANDARD.find(digit);
        if (value == STANDARD.npos) value = URL_SAFE.find(digit);
        if (value == URL_SAFE.npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes += static_cast<char>(bits >> (bitCount - 8));
    }
    return bytes;
}

}  // namespace Server::Base64
