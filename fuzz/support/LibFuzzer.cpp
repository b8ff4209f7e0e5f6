#include <algorithm>
#include <cstdint>

#include "fuzz/support/JsonMutator.h"
#include "fuzz/support/Target.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Try({reinterpret_cast<const char*>(data), size});
    return 0;
}

// Changed bytes seldom leave JSON readable, so some changes are made to its values.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    constexpr unsigned ONE_IN = 4;
    if (seed % ONE_IN == 0) {
        const auto changed = Fuzz::MutateJson({data, size}, seed);
        if (changed && changed->size() <= maxSize) return std::ranges::copy(*changed, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
