/*
 * Checks that the pool hands a despawned copy out again, here the one spawned first, while an
 * object it did not spawn is destroyed, which takes a frame to show.
 */
#include "platform/scene/ObjectPool.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace platform {
namespace {

TEST(ObjectPool, ReusesItsOwnCopiesAndDestroysStrangers) {
    Engine engine;
    Use<TemplateLibrary>().Add("Crate", [](SceneObject&) {});
    ObjectPool& pool = Use<ObjectPool>();
    SceneObject& first = pool.Spawn({"Crate"});
    SceneObject& second = pool.Spawn({"Crate"});
    const Ref<SceneObject> stranger = SceneObject::Create("stranger");
    pool.Despawn(*stranger);
    pool.DespawnAll();
    testing::RunFrames(1);

    EXPECT_FALSE(stranger);
    EXPECT_EQ(&pool.Spawn({"Crate"}), &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
}

} // namespace
} // namespace platform
