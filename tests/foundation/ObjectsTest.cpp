/*
 * Exercises singletons across scene changes, component lookup through parent objects, and the
 * copying of pose and asset records. Tests that touch scene objects begin with an Engine, since
 * they create objects in it and run its frames. Scene changes go through LoadSceneWith, whose
 * returned reference reads as false once its object has been destroyed.
 */
#include "foundation/StaticData.h"
#include "foundation/model/TransformData.h"
#include "foundation/model/WeaponRecords.h"
#include "foundation/objects/Singleton.h"
#include "foundation/objects/TryAddComponent.h"
#include "platform/scene/World.h"
#include "support/Fails.h"
#include "support/Frames.h"
#include "support/Near.h"

using namespace TavroZumbit;
using namespace testing;

namespace {

struct SceneManager : Singleton<SceneManager> {};
struct RunManager : SingletonDontDestoy<RunManager> {};

struct OwnInstance : Component {
    static inline platform::Ref<OwnInstance> Instance;
    void OnCreate() override { ClaimInstance(Instance, *this); }
};

struct Mark : Component {};

/// Loads a scene that holds one `T`, and gives its object.
template <class T>
platform::Ref<SceneObject> LoadSceneWith() {
    platform::Ref<SceneObject> holder;
    Use<World>().Replace([&](SceneObject& scene) { holder = scene.AddChild("Manager").Add<T>().Object(); });
    // One frame lets a destruction asked for during creation take effect, so the caller sees the
    // settled outcome.
    RunFrames(1);
    return holder;
}

} // namespace

TEST(Singletons, OfASceneAreTheLastOneCreated) {
    Engine engine;
    const platform::Ref<SceneManager> first = SceneObject::Create("First").Add<SceneManager>();
    const platform::Ref<SceneManager> second = SceneObject::Create("Second").Add<SceneManager>();
    EXPECT_EQ(SceneManager::instance, second);
    // Calling the handler by hand leaves the first object alive, yet it empties the shared
    // instance, which by then points at the second.
    first->OnDestoy();
    RunFrames(1);
    EXPECT_TRUE(first);
    EXPECT_FALSE(SceneManager::instance);
}

TEST(Singletons, OfARunOutliveScenesAndTheirCopies) {
    Engine engine;
    const auto first = LoadSceneWith<RunManager>();
    const auto copy = LoadSceneWith<RunManager>();
    EXPECT_EQ(&RunManager::instance->Object(), first.Get());
    // The copy loses only its component: its object must still exist for this lookup to work.
    EXPECT_FALSE(copy->Find<RunManager>());

    // With the holder gone and a frame run to finish its destruction, the next one loaded can take
    // over the instance.
    first->Destroy();
    RunFrames(1);
    const auto heir = LoadSceneWith<RunManager>();
    EXPECT_EQ(&RunManager::instance->Object(), heir.Get());
}

TEST(Singletons, WithTheirOwnInstanceDestroyACopysWholeObject) {
    Engine engine;
    const auto first = LoadSceneWith<OwnInstance>();
    EXPECT_FALSE(LoadSceneWith<OwnInstance>());
    EXPECT_EQ(&OwnInstance::Instance->Object(), first.Get());
}

TEST(Objects, AreSearchedUpToTheirGrandparent) {
    Engine engine;
    SceneObject& root = SceneObject::Create("Unit");
    SceneObject& grandchild = root.AddChild("Body").AddChild("Hand");
    EXPECT_FALSE(StaticData::GetClassFromgameObject<Mark>(root));

    Mark* mark = &TryAddComponent::AddComponentIfNotExists<Mark>(root);
    EXPECT_EQ(&TryAddComponent::AddComponentIfNotExists<Mark>(root), mark);
    EXPECT_EQ(StaticData::GetClassFromgameObject<Mark>(grandchild), mark);
    // Finger is three levels below the root, so the search through object, parent and grandparent
    // misses the mark and resets the passed pointer to null.
    EXPECT_FALSE(StaticData::GetClassFromgameObject(grandchild.AddChild("Finger"), mark));
    EXPECT_FALSE(mark);
}

TEST(Records, APoseIsCapturedInTheWorldAndAppliedLocally) {
    Engine engine;
    SceneObject& child =
        SceneObject::Create("Parent").SetPosition({10, 0, 0}).AddChild("Child").SetLocalPosition({1, 0, 0});
    // The captured world x is 10 + 1 = 11; applied as a local position under a parent at 10, it
    // gives 21.
    TransformData(child).SetTransformData(child);
    EXPECT_THAT(child.Position(), IsNear(Vec3(21, 0, 0)));

    TransformData().SetTransformData(child);
    EXPECT_THAT(child.Forward(), IsNear(kForward));
}

TEST(Records, ACopyOfAnAssetHasItsOwnRecordsAndSharesOtherAssets) {
    const auto weapon = std::make_shared<GunsBehavious>();
    weapon->BullateGunObjects = {{.BullatePrefab = {"Bullet"}}};
    weapon->UpgradeData = {std::make_shared<UpgradeDataScriptable>()};

    const auto copy = StaticData::CloneScriptable(weapon);
    // Records are held by value, so this edit stays in the copy, while UpgradeData compares equal
    // because both hold the same pointers.
    copy->BullateGunObjects[0].BullatePrefab = {"Cork"};
    EXPECT_EQ(weapon->BullateGunObjects[0].BullatePrefab.name, "Bullet");
    EXPECT_EQ(copy->UpgradeData, weapon->UpgradeData);
    EXPECT_THAT([] { StaticData::CloneScriptable(Asset<GunsBehavious>()); }, FailsWith("obj"));
}
