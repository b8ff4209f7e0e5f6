#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Fuzz {

// Each target defines this. A crash, an exception that gets out, a fault in the log and a failed Require are findings.
void Try(std::string_view input);

inline void Require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "Finding: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// Puts in what no fuzzer could guess, such as a signed token.
inline void Fill(std::string& text, std::string_view mark, std::string_view value) {
    for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

}  // namespace Fuzz
