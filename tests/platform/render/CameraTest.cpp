/*
 * Places a turned camera and checks that world points land on the expected screen points, with
 * depth as third coordinate, and that the way back returns them.
 */
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "support/Near.h"

namespace platform {
namespace {

using namespace testing;

TEST(Camera, ConvertsBetweenWorldAndScreen) {
    Engine engine;
    auto& camera = SceneObject::Create("Camera").SetPosition({5, 0, 0}).SetRotation(Euler({0, 90, 0})).Add<Camera>();
    camera.fieldOfView = 90;
    const struct {
        bool orthographic;
        Vec3 world, screen;
    } cases[] = {{false, {15, 0, 0}, {540, 960, 10}},
                 {false, {15, 10, -5}, {1020, 1920, 10}},
                 {true, {25, -5, 1}, {348, 0, 20}}};
    // With a field of view of 90, depth 10 shows 10 units above the middle, so 960 / 10 = 96 to a
    // unit. Five to the right is 540 + 480 = 1020.
    for (const auto& [orthographic, world, screen] : cases) {
        camera.orthographic = orthographic;
        EXPECT_THAT(camera.WorldToScreen(world), IsWithin(0.01f, screen));
        EXPECT_THAT(camera.DrawnToScreen(world), IsWithin(0.01f, screen));
        EXPECT_THAT(camera.ScreenToWorld(screen), IsNear(world));
    }
}

} // namespace
} // namespace platform
