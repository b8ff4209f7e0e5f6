#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

#include "engine/core/FatalError.h"

namespace Engine::Log {
namespace {

// Outlives every run, since threads and a failing start-up write too.
struct Output {
    Output() { console.set_pattern("%H:%M:%S.%e %L %v"); }

    std::mutex mutex;
    Sink sink;
    spdlog::logger console{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

void Write(Level level, std::string_view line) {
    constexpr spdlog::level::level_enum CONSOLE_LEVELS[] = {spdlog::level::info, spdlog::level::warn,
                                                            spdlog::level::err, spdlog::level::critical};
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    if (output.sink) {
        output.sink(level, line);
    } else {
        output.console.log(CONSOLE_LEVELS[static_cast<int>(level)], line);
    }
}

void Redirect(Sink sink) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().sink = std::move(sink);
}

void Fault(const std::exception& error) {
    if (const auto* fatal = dynamic_cast<const FatalError*>(&error)) fatal->Keep();
    // Whatever else fails in the last frame follows from that, and would only bury it.
    if (FatalError::IsKept()) return;
    Write(Level::Fault, fmt::format("Uncaught error: {}", error.what()));
}

}  // namespace Engine::Log
