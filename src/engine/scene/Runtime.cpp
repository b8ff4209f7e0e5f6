/*
 * Opens a run, steps it frame by frame and closes it again. A frame advances the clocks, handles
 * queued work and scene loads, runs the fixed steps, then the updates with their routines, timed
 * calls and animation, and finally destroys and frees what is due. Focus and quit state live in
 * per-run storage, which the static queries read.
 */
#include "engine/scene/Runtime.h"

#include <random>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/EndRun.h"
#include "engine/core/FatalError.h"
#include "engine/core/MainThread.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Scheduler.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

struct Status {
    bool hasFocus = true;
    bool isQuitting = false;
};

std::uint64_t FreshSeed() {
    // A device draw yields 32 bits, so two of them fill the seed. The first is widened before the
    // shift, which would otherwise push it out of its type.
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) {
    // Whatever was touched outside a run must not leak into this one.
    EndRun();
    Files::SetDataFolder(options.dataFolder);
    Screen::SetSize(options.width, options.height);
    Random::Seed(options.seed ? *options.seed : FreshSeed());
    if (!options.isSimulated) AudioDevice::current().Select(AudioDevice::Output::Speakers);
    Clock::Reset(options.isSimulated);
    if (options.startClock) Clock::Skip(static_cast<double>(*options.startClock - Clock::UnixSeconds()));
}

Runtime::~Runtime() {
    // Set first, so that isQuitting already answers true in the quit and destruction callbacks.
    // Preferences are saved after those, so that what they change is still written.
    Quit();
    SceneTree& tree = SceneTree::instance();
    tree.Broadcast([](Component& component) { component.OnApplicationQuit(); });
    tree.Clear(true);
    Scheduler::instance().DropEnded();
    tree.FreeDestroyed();
    Preferences::Save();
    EndRun();
}

void Runtime::Frame(double elapsedSeconds) {
    SceneTree& tree = SceneTree::instance();
    Scheduler& scheduler = Scheduler::instance();
    Clock::Advance(elapsedSeconds);
    Time::BeginFrame(elapsedSeconds);
    const float seconds = Time::deltaTime();

    MainThread::Queue()->Drain();
    Scenes::LoadRequested();
    UiSystem::BeginFrame();

    while (Time::BeginFixedStep()) {
        tree.FixedUpdate();
        Physics::Step();
        scheduler.ResumeAfterFixedStep();
        Time::EndFixedStep();
    }
    Physics::Interpolate(Time::stepFraction());

    // Comes after the fixed steps, so a component that wakes earlier in this frame gets its first
    // FixedUpdate in a later frame, but its first Update in this one.
    tree.StartNew();
    tree.Update();
    scheduler.ResumeAfterUpdate(seconds, elapsedSeconds);
    scheduler.RunDueCalls(seconds);
    Tween::AdvanceAll(seconds);
    Animator::AdvanceAll(seconds);
    tree.LateUpdate();
    scheduler.ResumeAtEndOfFrame();

    tree.DestroyDue(seconds);
    UiSystem::EndFrame();
    scheduler.DropEnded();
    tree.FreeDestroyed();
    // Last, so that a kept error leaves the frame only after its cleanup is complete.
    FatalError::ThrowKept();
}

void Runtime::SetFocus(bool focus) {
    if (std::exchange(PerRun<Status>().hasFocus, focus) == focus) return;
    SceneTree::instance().Broadcast([focus](Component& component) { component.OnApplicationFocus(focus); });
    // A second pass, so that the focus callbacks have all run before the first pause callback.
    SceneTree::instance().Broadcast([focus](Component& component) { component.OnApplicationPause(!focus); });
}

bool Runtime::hasFocus() {
    return PerRun<Status>().hasFocus;
}

void Runtime::Quit() {
    PerRun<Status>().isQuitting = true;
}

bool Runtime::isQuitting() {
    return PerRun<Status>().isQuitting;
}

}  // namespace Engine
