#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace Server {

// Makes ids: unguessable ones, or with a seed the same ones in every run. For one thread.
class IdSource {
public:
    explicit IdSource(std::optional<std::uint64_t> seed = std::nullopt);

    // A source of the same kind for another thread.
    IdSource Fork();

    std::string Uuid();
    std::string Letters(std::size_t count);
    std::string LettersAndDigits(std::size_t count);

private:
    std::string Draw(std::string_view alphabet, std::size_t count);

    std::optional<std::mt19937_64> seeded;
};

bool IsUuid(std::string_view text);

}  // namespace Server
