#pragma once

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Golf::MultiPlayer::Nakama {

// The log of the online layer. It writes nothing, not even errors, until IsDebug is set.
class NakamaLog {
public:
    static bool& IsDebug() { return Engine::PerRun<State>().isDebug; }

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        Write(Engine::Log::Level::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        Write(Engine::Log::Level::Error, format, fmt::make_format_args(args...));
    }

private:
    struct State {
        bool isDebug = false;
    };

    static void Write(Engine::Log::Level level, fmt::string_view format, fmt::format_args args) {
        if (IsDebug()) Engine::Log::Write(level, "[NAKAMA] " + fmt::vformat(format, args));
    }
};

}  // namespace Golf::MultiPlayer::Nakama
