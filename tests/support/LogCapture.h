#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// Keeps the game's log while it lives and prints its end when the test has failed (all of it, as it comes, with
// MINIGOLF_TEST_LOG set). An uncaught error fails the test unless the test takes it.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    // The lines that contain the text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    std::vector<std::string> Lines() const;
    std::vector<std::string> TakeFaults();
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> faults;
};

}  // namespace Testing
