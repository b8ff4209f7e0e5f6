#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

// One of the built programs, running as a process of its own until this object ends. They talk in lines.
class Program {
public:
    // Its standard error goes to `logFile`.
    Program(const std::string& name, std::vector<std::string> arguments, std::filesystem::path logFile);
    Program(const Program&) = delete;
    ~Program();

    pid_t id() const { return process; }

    // Both throw when the program has ended.
    void WriteLine(const std::string& line);
    std::string ReadLine();

    // What follows `text` on each line of the log that has it.
    std::vector<std::string> Logged(std::string_view text) const;

private:
    std::filesystem::path logFile;
    pid_t process = 0;
    int line = -1;
};

}  // namespace Testing
