#pragma once

#include <string>
#include <string_view>

namespace Server::Crypto {

std::string RandomBytes(std::size_t count);
std::string HmacSha256(std::string_view key, std::string_view message);

// Compares in a time that does not tell where two secrets differ.
bool SecretsMatch(std::string_view a, std::string_view b);

// "ITERATIONS$SALT$HASH" by PBKDF2 with a fresh salt: a stored hash stays readable when the cost is raised.
std::string HashPassword(std::string_view password, int iterations);
// False also for a hash that is not of that form.
bool PasswordMatches(std::string_view password, std::string_view storedHash);
// Whether `text` has that form, with a number of rounds that a check can finish.
bool IsPasswordHash(std::string_view text);

}  // namespace Server::Crypto
