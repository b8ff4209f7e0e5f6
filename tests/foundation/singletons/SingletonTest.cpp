/*
 * Checks how singletons come into being and when they go. Self-creating kinds are copied from a
 * registered prefab on first use and outlive scene loads, while the plain kind goes with its scene
 * unless its object carries KeepAlive.
 */
#include "foundation/singletons/Singleton.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "foundation/singletons/KeepAlive.h"
#include "support/EngineTest.h"

namespace Probe {

using namespace Utilites;

struct WholeRun final : SingletonSelfCreator<WholeRun> {
    // The template sets 7, so a copy of it can be told from a component made afresh.
    int authored = 0;
    std::string prefabPath() const override { return "Prefabs/Shared"; }
};

struct Companion final : SingletonSelfCreator<Companion> {
    std::string prefabPath() const override { return "Prefabs/Shared"; }
};

struct OfScene final : Singleton<OfScene> {};

using SingletonTest = Testing::EngineTest;

TEST_F(SingletonTest, WholeRunKindIsCopiedOnceAndOutlivesScenesAndDuplicates) {
    Resources::Register("Prefabs/Shared", [](GameObject& object) {
        object.AddComponent<WholeRun>().authored = 7;
        object.AddComponent<Companion>();
    });
    Scenes::Register(0, "Scene", [] { GameObject::Create("Copy").AddComponent<WholeRun>(); });
    // Asking whether it exists must not create it, so this comes before the first instance().
    EXPECT_FALSE(WholeRun::isExist());

    const Handle<WholeRun> first = WholeRun::instance();
    EXPECT_EQ(first->authored, 7);
    EXPECT_EQ(first->gameObject().parent()->name, "[Singleton]");
    // Both kinds name the same prefab, so one copy serves both and the load is logged once.
    EXPECT_EQ(&Companion::instance().gameObject(), &first->gameObject());
    EXPECT_EQ(log.Count("Loading from prefab (path = Prefabs/Shared)"), 1);

    Scenes::Load(0);
    EXPECT_EQ(&WholeRun::instance(), first.get());
    EXPECT_TRUE(log.Has("[Singleton] Destroing duplicate of type: Probe.WholeRun"));
    // Only the duplicate component is removed; the scene's object stays.
    EXPECT_TRUE(FindObject("Copy")->components().empty());
}

TEST_F(SingletonTest, SceneKindGoesWithItsSceneUnlessKeptAlive) {
    Scenes::Register(0, "Empty", [] {});
    Spawn<OfScene>();
    EXPECT_TRUE(OfScene::isExist());
    Scenes::Load(0);
    EXPECT_FALSE(OfScene::isExist());

    // The last load removed the instance, so this call makes a new one.
    OfScene::instance().gameObject().AddComponent<KeepAlive>();
    Scenes::Load(0);
    EXPECT_TRUE(OfScene::isExist());
}

TEST_F(SingletonTest, BrokenTemplatesAreReported) {
    EXPECT_EQ(WholeRun::instance().gameObject().name, "[Singleton] Probe.WholeRun");
    EXPECT_TRUE(log.Has("Error! Can't find prefab by path = Prefabs/Shared"));

    Resources::Register("Prefabs/Shared", [](GameObject&) {});
    // WholeRun already exists by now, so Companion, not yet created, is the one to meet the empty
    // template.
    EXPECT_THROW(Companion::instance(), std::logic_error);
    EXPECT_TRUE(log.Has("Error! Can't find Probe.Companion instance in prefab"));
}

}  // namespace Probe
