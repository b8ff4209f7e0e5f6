/*
 * Keeps the attribution state in PerRun and answers locally: Start reports a fixed conversion
 * result to the callbacks handed to Init, and SendEvent writes to an analytics file. Init has to
 * come before Start, which otherwise does nothing.
 */
#include "platform/analytics/Attribution.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PerRun.h"
#include "platform/analytics/AnalyticsFile.h"

namespace Platform::Attribution {

using namespace Engine;

namespace {

struct AttributionState {
    bool isDebug = false;
    bool isInit = false;
    bool isStarted = false;
    std::string devKey;
    Callbacks callbacks;
};

AnalyticsFile AttributionFile() {
    return AnalyticsFile("AppsFlyer");
}

}  // namespace

void SetIsDebug(bool isDebug) {
    PerRun<AttributionState>().isDebug = isDebug;
}

void Init(std::string devKey, Callbacks callbacks) {
    AttributionState& state = PerRun<AttributionState>();
    state.devKey = std::move(devKey);
    state.callbacks = std::move(callbacks);
    state.isInit = true;
}

void Start() {
    AttributionState& state = PerRun<AttributionState>();
    // Repeated calls stop here, so the conversion result is posted once, even if Init is called
    // again in between.
    if (!state.isInit || state.isStarted) return;
    state.isStarted = true;
    const bool hasKey = !state.devKey.empty();
    // The task carries its own copy of the callbacks, so a later Init does not change whom it
    // calls.
    MainThread::Post([hasKey, callbacks = state.callbacks] {
        const auto& call = hasKey ? callbacks.onConversionDataSuccess : callbacks.onConversionDataFail;
        if (call) call(hasKey ? ORGANIC : NO_KEY);
    });
}

bool IsStarted() {
    return PerRun<AttributionState>().isStarted;
}

void SendEvent(const std::string& name, const Json& texts) {
    // The debug flag governs just the log line; the event is written either way, started or not.
    if (PerRun<AttributionState>().isDebug) Log::Info("[AppsFlyer] {} {}", name, texts.Dump());
    AttributionFile().LogEvent(name, texts);
}

}  // namespace Platform::Attribution
