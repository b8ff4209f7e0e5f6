#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

// The game's log, on standard error. Safe from any thread.
namespace Engine::Log {

// `Fault` is an exception that no game code handled, or missing content: always a bug, and tests fail on it.
enum class Level { Info, Warning, Error, Fault };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
// Sends the lines to `sink` in place of standard error; an empty sink restores it.
void Redirect(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

void Fault(const std::exception& error);

// Runs game code so that its failure is logged and the frame goes on.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Fault(error);
    }
}

// How log lines spell a flag.
constexpr std::string_view Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace Engine::Log
