#pragma once

#include <stdexcept>

#include "app/InProcessServer.h"
#include "engine/core/PerRun.h"
#include "platform/net/Result.h"
#include "support/EngineTest.h"

namespace Testing {

// A running engine with every service on an in-process server. Each answer comes in the frame after its request.
class OnlineTest : public EngineTest {
protected:
    OnlineTest() { server().Start(); }

    static Golf::App::InProcessServer& server() { return Engine::PerRun<Golf::App::InProcessServer>(); }

    // The server comes back too, with the data it had.
    void Restart(std::int64_t secondsLater = 0) {
        EngineTest::Restart(secondsLater);
        server().Start();
    }

    // Calls `request` with a callback and runs frames until that has been called.
    template <class T, class Request>
    Platform::Result<T> Await(Request request) {
        const auto result = std::make_shared<std::optional<Platform::Result<T>>>();
        request([result](const Platform::Result<T>& answer) {
            EXPECT_FALSE(result->has_value()) << "answered twice";
            *result = answer;
        });
        EXPECT_FALSE(result->has_value()) << "answered inside the call";
        if (!StepUntil([&] { return result->has_value(); })) throw std::runtime_error("The request was never answered");
        return **result;
    }
};

}  // namespace Testing
