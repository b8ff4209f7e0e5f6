#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>

namespace Platform {

struct Failure {
    // Fit for the log and the screen: it never holds a token or an address.
    std::string message;
    // The service's own name for a refusal, such as "EMAIL_NOT_FOUND" or "4"; empty when it gave none.
    std::string code;
    // No usable answer came: no network, a time-out, a server in trouble or rubbish. The caller should act as offline.
    bool isUnreachable = false;
};

inline Failure Unreachable(std::string message) {
    return {std::move(message), "", true};
}

// The value of a request that only succeeds or fails.
struct Done {};

// How a request to a service ended.
template <class T>
class Result {
public:
    Result(T value) : outcome(std::move(value)) {}
    Result(Failure failure) : outcome(std::move(failure)) {}

    explicit operator bool() const { return outcome.index() == 0; }
    const T& operator*() const { return std::get<0>(outcome); }
    const T* operator->() const { return &**this; }
    const Failure& failure() const { return std::get<1>(outcome); }

private:
    std::variant<T, Failure> outcome;
};

// Runs exactly once, on the main thread, and never inside the call that was given it.
template <class T>
using Callback = std::function<void(const Result<T>&)>;

}  // namespace Platform
