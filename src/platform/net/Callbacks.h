#pragma once

#include "engine/core/Handle.h"
#include "engine/core/MainThread.h"
#include "engine/storage/Json.h"
#include "platform/net/Result.h"

namespace Platform {

// Wraps a callback so that an answer that comes after its owner is gone does nothing.
template <class Call>
auto WhileAlive(const Engine::Tracked* owner, Call call) {
    return [owner = Engine::Handle<const Engine::Tracked>(owner), call = std::move(call)](const auto&... args) {
        if (owner) call(args...);
    };
}

// Fails a request that could not even be sent, and still not inside the call that made it.
template <class T>
void FailLater(Callback<T> onDone, Failure failure) {
    Engine::MainThread::Post([onDone = std::move(onDone), failure = std::move(failure)] { onDone(failure); });
}

inline Failure UnreadableAnswer() {
    return Unreachable("The server's answer could not be read");
}

// Turns a JSON answer into a T for `onDone`. An answer that makes `read` throw JsonError is a failure.
template <class T, class Read>
Callback<Engine::Json> Reading(Read read, Callback<T> onDone) {
    return [read = std::move(read), onDone = std::move(onDone)](const Result<Engine::Json>& answer) {
        onDone([&]() -> Result<T> {
            try {
                if (answer) return read(*answer);
                return answer.failure();
            } catch (const Engine::JsonError&) {
                return UnreadableAnswer();
            }
        }());
    };
}

inline Callback<Engine::Json> IgnoringValue(Callback<Done> onDone) {
    return Reading<Done>([](const Engine::Json&) { return Done(); }, std::move(onDone));
}

// Services leave out a member that is empty. Throws JsonError for one that is not a text.
inline std::string TextOrEmpty(const Engine::Json& member) {
    return member.IsNull() ? "" : member.AsString();
}

}  // namespace Platform
