/*
 * Makes ids by drawing characters from an alphabet, with OpenSSL's random bytes or, given a seed,
 * with a generator whose sequence repeats. Every kind of id goes through Draw, so with a seed the
 * order of calls decides which id each caller gets.
 */
#include "server/common/IdSource.h"

#include <algorithm>
#include <cctype>

#include "server/common/Crypto.h"

namespace Server {
namespace {

constexpr std::string_view LETTERS_AND_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Relies on the letters standing before '0' above.
constexpr std::string_view LETTERS = LETTERS_AND_DIGITS.substr(0, LETTERS_AND_DIGITS.find('0'));
constexpr std::string_view HEX = "0123456789abcdef";
constexpr std::string_view UUID_SHAPE = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

}  // namespace

IdSource::IdSource(std::optional<std::uint64_t> seed) {
    if (seed) seeded.emplace(*seed);
}

IdSource IdSource::Fork() {
    // Takes a number from this source as the new seed, which also moves this source on.
    return seeded ? IdSource((*seeded)()) : IdSource();
}

std::string IdSource::Uuid() {
    // The fixed 4 and the digit out of "89ab" mark a random UUID, version 4.
    return Draw(HEX, 8)
        .append("-")
        .append(Draw(HEX, 4))
        .append("-4")
        .append(Draw(HEX, 3))
        .append("-")
        .append(Draw("89ab", 1))
        .append(Draw(HEX, 3))
        .append("-")
        .append(Draw(HEX, 12));
}

std::string IdSource::Letters(std::size_t count) {
    return Draw(LETTERS, count);
}

std::string IdSource::LettersAndDigits(std::size_t count) {
    return Draw(LETTERS_AND_DIGITS, count);
}

std::string IdSource::Draw(std::string_view alphabet, std::size_t count) {
    std::string id = seeded ? std::string(count, '\0') : Crypto::RandomBytes(count);
    // The cast keeps the index from being negative where char is signed: byte 0xFF counts as 255,
    // and 255 % 62 = 7 gives 'H'.
    for (char& c : id) c = alphabet[(seeded ? (*seeded)() : static_cast<unsigned char>(c)) % alphabet.size()];
    return id;
}

bool IsUuid(std::string_view text) {
    // Texts of another length are unequal; hex digits of either case pass, and the version digit
    // is not checked.
    return std::ranges::equal(
        text, UUID_SHAPE, [](unsigned char c, char shape) { return shape == '-' ? c == '-' : std::isxdigit(c) != 0; });
}

}  // namespace Server
