/*
 * Keeps timers in a per-run registry by id, each on its own child of one root object that survives
 * scene loads. AddNewTimer either arms a running timer again or creates one; the timer then counts
 * by itself and takes its id out of the registry when it ends. The clock functions are thin views
 * of Clock.
 */
#include "foundation/timers/GameTimers.h"

#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Golf::Core {
namespace {

struct Registry {
    Handle<GameObject> root;
    std::map<std::string, Handle<Timer>, std::less<>> activeTimers;
};

// Null both for an unknown id and for an entry whose timer has been destroyed, so callers can
// treat the two alike.
Timer* Find(std::string_view id) {
    const auto& timers = PerRun<Registry>().activeTimers;
    const auto found = timers.find(id);
    return found == timers.end() ? nullptr : found->second.get();
}

Timer& Create(std::string_view id) {
    Registry& registry = PerRun<Registry>();
    // Made with the first timer, and again if it was destroyed. Without DontDestroyOnLoad, a scene
    // change would take the timers with it.
    if (!registry.root) {
        registry.root = GameObject::Create(std::string(GameTimers::TIMERS_PARENT));
        DontDestroyOnLoad(*registry.root);
    }
    Timer& timer = registry.root->AddChild(fmt::format("{}{}", GameTimers::TIMER, id)).AddComponent<Timer>();
    timer.id = id;
    // Assignment also replaces a dead entry left under the same id.
    registry.activeTimers[timer.id] = timer;
    return timer;
}

}  // namespace

Timer& GameTimers::AddNewTimer(std::string_view id, std::int64_t startTime, std::int64_t endTime,
                               std::function<void(Timer&)> onComplete, std::function<void(std::int64_t)> onUpdate) {
    Log::Info("[Timers] Add New Timer id = {}, time = {}, startTime{}", id, endTime - startTime, startTime);
    Timer* running = Find(id);
    if (running) Log::Info("[Timers] already contain Timer with id {}!", id);

    Timer& timer = running ? *running : Create(id);
    timer.startTime = startTime;
    timer.endTime = endTime;
    // Listeners add up: arming a running timer again with the same callback makes it run twice at
    // the end.
    if (onComplete) timer.OnComplete.Add(std::move(onComplete));
    if (onUpdate) timer.OnUpdate.Add(std::move(onUpdate));
    return timer;
}

bool GameTimers::isTimer(std::string_view id) {
    return Find(id) != nullptr;
}

Timer* GameTimers::GetTimer(std::string_view id) {
    Timer* timer = Find(id);
    if (!timer) Log::Error("[Timers] No Timer with id {}", id);
    return timer;
}

bool GameTimers::RemoveTimer(std::string_view id) {
    return PerRun<Registry>().activeTimers.erase(std::string(id)) > 0;
}

std::int64_t GameTimers::GetNowTimestampSeconds() {
    return Clock::UnixSeconds();
}

std::int64_t GameTimers::GetNowTimestampMiliSeconds() {
    return Clock::UnixMilliseconds();
}

std::int64_t GameTimers::GetNowTimestampTicks() {
    return Clock::Ticks();
}

std::int64_t GameTimers::GetTimestampSeconds(std::chrono::system_clock::time_point date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

std::string GameTimers::SecondsToHHMMSS(int seconds) {
    // 3725 gives "01:02:05". Hours wrap at 24, so 90000, which is 25 hours, gives "01:00:00", and
    // 86405 gives just "00:05".
    const int hours = seconds / 3600 % 24;
    const std::string rest = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

}  // namespace Golf::Core
