/*
 * Formats battle messages and passes them to the engine's log with a common prefix. The public
 * methods differ only in level; Write alone decides what gets through.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Golf::Battle {

// The log of battles. Until IsDebug is set it writes only errors.
class BattleLog {
public:
    static bool& IsDebug() { return Engine::PerRun<Switch>().isDebug; }

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        // make_format_args refers to the arguments without copying them, which is enough because
        // Write formats before it returns.
        Write(Level::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

private:
    using Level = Engine::Log::Level;

    struct Switch {
        bool isDebug = false;
    };

    static void Write(Level level, fmt::string_view format, fmt::format_args args) {
        // The test comes first, so a message that is held back is never formatted.
        if (IsDebug() || level == Level::Error) Engine::Log::Write(level, "[BATTLE] " + fmt::vformat(format, args));
    }
};

}  // namespace Golf::Battle
