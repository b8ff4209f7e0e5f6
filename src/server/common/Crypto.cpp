/*
 * Wraps OpenSSL for random bytes, HMAC-SHA256 and password hashes, and throws when it reports a
 * failure. A password hash is one text of three pieces: rounds, salt and derived key. Checking a
 * password splits that text, derives the key again with the stored rounds and salt, and compares
 * the two results. Text of another shape gives false, not an exception.
 */
#include "server/common/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <charconv>
#include <optional>
#include <stdexcept>

#include "server/common/Base64.h"
#include "server/common/Text.h"

namespace Server::Crypto {
namespace {

constexpr std::size_t SALT_BYTES = 16;
constexpr int MAX_ITERATIONS = 10'000'000;  // Some seconds of a core; far above the figure that new hashes get.

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

void Require(bool hasSucceeded) {
    if (!hasSucceeded) throw std::runtime_error("OpenSSL failed");
}

std::string Stretch(std::string_view password, std::string_view salt, int iterations) {
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    // The salt goes in as its Base64 text, not decoded, both when a hash is made and when it is
    // checked; decoding it on one side would make every stored hash fail.
    Require(PKCS5_PBKDF2_HMAC(password.data(), Length(password), Bytes(salt), Length(salt), iterations, EVP_sha256(),
                              Length(hash), Bytes(hash)) == 1);
    return Base64::Encode(hash);
}

// The rounds written at the head of a hash; a number past the bound is damage, which would hold a thread for hours.
std::optional<int> Iterations(std::string_view text) {
    int iterations = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), iterations);
    // from_chars stops at the first character that is no digit, so "12x" reads as 12 and only the
    // end pointer shows the rest.
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    if (!isWhole || iterations < 1 || iterations > MAX_ITERATIONS) return std::nullopt;
    return iterations;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Bytes(bytes), Length(bytes)) == 1);
    return bytes;
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::string mac(SHA256_DIGEST_LENGTH, '\0');
    // HMAC returns a pointer, null on failure, which becomes the bool that Require takes.
    Require(HMAC(EVP_sha256(), key.data(), Length(key), Bytes(message), message.size(), Bytes(mac), nullptr));
    return mac;
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    // The lengths must agree first, as CRYPTO_memcmp reads a.size() bytes of both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password, int iterations) {
    const std::string salt = Base64::Encode(RandomBytes(SALT_BYTES));
    // Base64 has no '$', so the text splits into exactly three pieces again. The rounds must lie
    // between 1 and MAX_ITERATIONS, or PasswordMatches will refuse the hash made here.
    return std::to_string(iterations) + '$' + salt + '$' + Stretch(password, salt, iterations);
}

bool IsPasswordHash(std::string_view text) {
    const auto pieces = Split(text, '$');
    // Only the count of pieces and the rounds are looked at, not the salt or the key.
    return pieces.size() == 3 && Iterations(pieces[0]).has_value();
}

bool PasswordMatches(std::string_view password, std::string_view storedHash) {
    const auto pieces = Split(storedHash, '$');
    const auto iterations = pieces.size() == 3 ? Iterations(pieces[0]) : std::nullopt;
    // Without valid rounds this stops before the costly derivation, and before it reads pieces
    // that may not be there.
    return iterations && SecretsMatch(Stretch(password, pieces[1], *iterations), pieces[2]);
}

}  // namespace Server::Crypto
