/*
 * Records engine callbacks as strings in one list and compares that list with the expected order.
 * Probes write to the fixture's list by reference, and a test can tie an action to one callback,
 * to destroy objects or to fail in the middle of it. Many tests let a probe start and clear the
 * list first, so that only the callbacks under test are compared.
 */
#include <gmock/gmock.h>

#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

// Notes every callback as "<label> <callback>", and can act in one of them.
class Probe : public Component {
public:
    explicit Probe(Notes& notes) : notes(notes) {}

    std::string label = "unset";
    std::string actIn;
    std::function<void()> act;

    // The note is pushed before the action runs, and nothing follows the action, since it may
    // throw or destroy the probe's own object.
    void Note(const std::string& callback) {
        notes.push_back(label + " " + callback);
        if (callback == actIn) act();
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // The text is taken by value so that it lives in the coroutine across the wait; a reference to
    // the caller's temporary would dangle on resuming.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

private:
    Notes& notes;
};

class LifeCycle : public Testing::EngineTest {
protected:
    // Ending the runtime can still call probes, and they write to notes. Members of this class are
    // destroyed before those of the base, so the runtime has to go first, while notes exists.
    ~LifeCycle() override { runtime.reset(); }

    Probe& AddProbe(GameObject& object, std::string label) {
        Probe& probe = object.AddComponent<Probe>(notes);
        probe.label = std::move(label);
        return probe;
    }
    // Steps one frame so that waking and starting are over, then drops their notes.
    Probe& StartedProbe(std::string label, GameObject* parent = nullptr) {
        Probe& probe = AddProbe(GameObject::Create(label, parent), label);
        StepFrames();
        notes.clear();
        return probe;
    }
    Notes Take() { return std::exchange(notes, {}); }

    Notes notes;
};

TEST_F(LifeCycle, ACopyWakesWithItsFieldsSetBeforeAnythingStarts) {
    // Labels are set after AddComponent, yet the first note already carries them: waking waits
    // until the whole tree is built. The hidden child wakes only when it is switched on.
    Instantiate({"Pair", [&](GameObject& root) {
                     AddProbe(root, "a");
                     AddProbe(root.AddChild("Child"), "b");
                     GameObject& hidden = root.AddChild("Hidden");
                     AddProbe(hidden, "c");
                     hidden.SetActive(false);
                 }});
    EXPECT_THAT(Take(), ElementsAre("a Awake", "a OnEnable", "b Awake", "b OnEnable"));
    StepFrames();
    EXPECT_THAT(Take(), ElementsAre("a Start", "b Start", "a Update", "b Update", "a LateUpdate", "b LateUpdate"));

    FindObject("Pair")->FindChild("Hidden")->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("c Awake", "c OnEnable"));
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
    Probe& probe = StartedProbe("a");
    // Destroy only marks the object: it still runs the whole frame, and OnDisable and OnDestroy
    // come after the end-of-frame routine.
    Destroy(probe.gameObject());
    // These five are started in the reverse of the order expected below, so the order can only
    // come from the phases of the frame.
    probe.StartCoroutine(probe.NoteAfter(EndOfFrame(), "end of frame"));
    Tween::Progress(probe.gameObject(), 0, [&](float) { probe.Note("tween"); });
    probe.Invoke("Call", 0, [&] { probe.Note("timed call"); });
    probe.StartCoroutine(probe.NoteAfter(NextFrame(), "routine"));
    probe.StartCoroutine(probe.NoteAfter(NextFixedStep(), "after step"));
    StepFrames();
    EXPECT_THAT(notes, ElementsAre("a FixedUpdate", "a after step", "a Update", "a routine", "a timed call", "a tween",
                                   "a LateUpdate", "a end of frame", "a OnDisable", "a OnDestroy"));
}

TEST_F(LifeCycle, PhysicsStepsFiftyTimesASecond) {
    StartedProbe("a");
    Step(60);
    // 60 seconds at 50 steps each make 3000.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "a FixedUpdate"), 3000);
}

TEST_F(LifeCycle, SwitchingAParentOffDisablesItsChildrenAndEndsTheirRoutines) {
    GameObject& parent = GameObject::Create("Parent");
    Probe& probe = StartedProbe("a", &parent);
    probe.StartCoroutine(probe.NoteAfter(NextFrame(), "routine"));
    parent.SetActive(false);
    StepFrames(2);
    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a OnDisable", "a OnEnable"));
    StepFrames(2);
    // FixedUpdate, Update and LateUpdate all end this way; a resumed routine or a second Start
    // would not.
    EXPECT_THAT(notes, testing::Each(testing::EndsWith("Update")));
}

TEST_F(LifeCycle, AnObjectMayBeDestroyedFromAnyOfItsOwnCallbacks) {
    for (const char* callback :
         {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "routine", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(callback);
        notes.clear();
        Handle<Probe> probe;
        const Handle<GameObject> root = GameObject::Create("Root");
        Build([&] {
            probe = AddProbe(root->AddChild("Child"), "a");
            // Set inside the build, so that the action is in place before Awake, the first
            // callback tried.
            probe->actIn = callback;
            probe->act = [&] { DestroyImmediate(*root); };
        });
        // After Awake or OnEnable the probe is already gone, so the handle is tested before each
        // use.
        if (probe) probe->StartCoroutine(probe->NoteAfter(NextFrame(), "routine"));
        StepFrames(3);
        // OnDisable and OnDestroy come only with destruction, so here the root is destroyed from
        // within the destruction of its own child's component.
        if (probe) DestroyImmediate(*probe);
        StepFrames(3);

        EXPECT_FALSE(root);
        EXPECT_FALSE(probe);
        EXPECT_EQ(notes.back(), "a OnDestroy");
        EXPECT_EQ(std::count(notes.begin(), notes.end(), "a OnDestroy"), 1);
        EXPECT_THAT(RootObjects(), IsEmpty());
    }
}

TEST_F(LifeCycle, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    Probe& failing = StartedProbe("a");
    StartedProbe("b");
    failing.actIn = "Update";
    // Using an empty handle throws, which stands for any failure inside a callback.
    failing.act = [] { Handle<Probe>()->Note("unreachable"); };
    StepFrames();
    EXPECT_THAT(notes, testing::Contains("b Update"));
    EXPECT_THAT(log.TakeFaults(), ElementsAre(testing::HasSubstr("handle")));
}

TEST_F(LifeCycle, ALoadReplacesAllButTheKeptObjects) {
    Scenes::Register(1, "Next", [&] { AddProbe(GameObject::Create("New"), "new"); });
    Probe& kept = StartedProbe("kept", &GameObject::Create("Keeper"));
    DontDestroyOnLoad(kept.gameObject());
    // The OnDisable noted here is cleared again by the next StartedProbe.
    kept.SetEnabled(false);
    StartedProbe("old");
    Scenes::OnActiveSceneChanged().Add([&](int, int to) { notes.push_back(fmt::format("changed to {}", to)); });
    Scenes::OnSceneLoaded().Add([&](int index) { notes.push_back(fmt::format("loaded {}", index)); });

    // The load runs as a routine of the kept probe, which outlives the old scene, and being
    // disabled does not hold it up. Nothing happens before the next frame.
    kept.StartCoroutine(Scenes::LoadAsync(1));
    EXPECT_THAT(notes, IsEmpty());
    StepFrames();
    EXPECT_THAT(Take(), ElementsAre("old OnDisable", "old OnDestroy", "new Awake", "new OnEnable", "changed to 1",
                                    "loaded 1", "new Start", "new Update", "new LateUpdate"));

    runtime.reset();
    // Quit reaches the disabled probe too, but it gets no second OnDisable. Everything is disabled
    // before anything is destroyed.
    EXPECT_THAT(notes, ElementsAre("kept Quit", "new Quit", "new OnDisable", "kept OnDestroy", "new OnDestroy"));
}

}  // namespace
