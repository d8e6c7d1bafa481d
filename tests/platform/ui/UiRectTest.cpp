/*
 * Checks how rectangles turn anchors, sizes and parents into places on the screen, and how row and
 * grid layouts place their children. Changes to a rectangle or its parent show at once, while
 * layouts, and the world position of a canvas under a moved camera, need a frame to catch up; the
 * calls to RunFrames mark that difference. The canvas is 1080 by 1920 with y pointing up, and
 * local positions are measured from its middle.
 */
#include "platform/render/Camera.h"
#include "platform/ui/Layout.h"
#include "support/Near.h"
#include "support/Touch.h"

namespace platform {
namespace {

using namespace testing;

class Rects : public Test {
protected:
    UiRect& AddRect(const Component& parent) { return UiRect::Of(parent.Object().AddChild("Rect")); }

    Engine engine;
    Canvas& canvas = NewCanvas();
};

TEST_F(Rects, AnchoredAndLocalPositionAreOneValue) {
    UiRect& rect = AddRect(canvas).Place(anchor::kTopRight, {-40, -60}, {200, 100});
    // The anchor is also the pivot: the corner at (540, 960) less (40, 60) gives (500, 900). The
    // centre lies half the size further in, at (1040 - 100, 1860 - 50) on the screen.
    EXPECT_EQ(rect.Object().LocalPosition(), Vec3(500, 900, 0));
    EXPECT_THAT(rect.ScreenCenter(), IsNear(Vec2(940, 1810)));
    rect.Object().SetLocalPosition({});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-540, -960));
}

TEST_F(Rects, ChildrenFollowTheirParentsSizeAtOnce) {
    UiRect& panel = AddRect(canvas).Place(anchor::kBottomLeft, {}, {400, 400});
    UiRect& inset = AddRect(panel).Stretch(10, 20, 30, 40);
    UiRect& corner = AddRect(inset).Place(anchor::kTopRight, {}, {2, 2});
    panel.SetSize({600, 500});
    // Stretch takes left, top, right and bottom: 600 - 10 - 30 = 560 and 500 - 20 - 40 = 440. No
    // frame is run, so reading a size must already see the new parent size.
    EXPECT_EQ(inset.Size(), Vec2(560, 440));
    EXPECT_THAT(corner.ScreenCenter(), IsNear(Vec2(569, 479)));
}

TEST_F(Rects, ANewParentKeepsEitherThePlaceOnScreenOrTheAnchoredPosition) {
    UiRect& marker = AddRect(canvas).Place(anchor::kCenter, {100, 200}, {50, 50});
    UiRect& coin = AddRect(canvas).Place(anchor::kBottom, {0, 10}, {20, 20});
    coin.Object().SetParent(&marker.Object());
    EXPECT_THAT(coin.ScreenCenter(), IsWithin(0.01f, Vec2(540, 20)));
    // The coin's pivot is at (540, 10) on the screen and the marker's bottom edge is centred on
    // (640, 1135); the difference is the new anchored position.
    EXPECT_THAT(coin.AnchoredPosition(), IsWithin(0.01f, Vec2(-100, -1125)));

    tween::AnchoredMove(coin, {}, 0.1f);
    EXPECT_TRUE(tween::IsTweening(coin.Object()));
    RunSeconds(0.2f);
    // What is kept is the anchored position, by now (0, 0), so the coin moves to the bottom of the
    // canvas and its centre is half its height up.
    coin.Object().SetParent(&canvas.Object(), Keep::LocalPose);
    EXPECT_THAT(coin.ScreenCenter(), IsWithin(0.01f, Vec2(540, 10)));
}

TEST_F(Rects, WorldPositionsFollowTheCameraWhileTheScreenHoldsStill) {
    UiRect& rect = AddRect(canvas).Place(anchor::kCenter, {270, -480}, {10, 10});
    for (const bool orthographic : {false, true}) {
        SceneObject& eye = SceneObject::Create("Camera").SetPosition({3, 21, 40}).SetRotation(Euler({22, 0, 0}));
        auto& camera = eye.Add<Camera>();
        camera.orthographic = orthographic;
        const auto seenAt = [&] { return Vec2(camera.WorldToScreen(rect.Object().Position())); };
        canvas.SetCamera(camera);
        EXPECT_THAT(seenAt(), IsWithin(0.1f, Vec2(810, 480)));

        eye.SetPosition({0, 21, 300});
        // The place on the screen does not depend on the camera, so it holds before a frame is
        // run; the world position seen through the camera is right only after one.
        EXPECT_EQ(rect.ScreenCenter(), Vec2(810, 480));
        RunFrames(1);
        EXPECT_THAT(seenAt(), IsWithin(0.1f, Vec2(810, 480)));

        UiRect& other = AddRect(canvas);
        other.Object().SetPosition(rect.Object().Position() + eye.Up());
        // One world unit along the camera's up direction is 192 units of the screen, so the 1920
        // of its height span 10 world units in both projections.
        EXPECT_THAT(other.ScreenCenter(), IsWithin(0.1f, Vec2(810, 480 + 192)));
    }
}

TEST_F(Rects, ARowPlacesItsActiveChildrenAndLeavesThemToTweens) {
    auto& row = AddBox<RowLayout>(canvas, {}, {1000, 300});
    row.spacing = 20;
    const std::array boxes{&AddBox(row), &AddBox(row), &AddBox(row, {}, {100, 100})};
    boxes[1]->Object().SetActive(false);
    RunFrames(1);
    // The inactive box takes neither width nor spacing: 200 + 20 + 100 = 320, centred on 540, runs
    // from 380 to 700.
    EXPECT_THAT(boxes[0]->GetRect().ScreenCenter(), IsNear(Vec2(480, 960)));
    EXPECT_THAT(boxes[2]->GetRect().ScreenCenter(), IsNear(Vec2(650, 960)));

    boxes[0]->GetRect().SetAnchoredY(15);
    RunFrames(1);
    // A row that has not changed must not lay out its children again, or it would undo a tween on
    // every frame.
    EXPECT_EQ(boxes[0]->GetRect().AnchoredPosition().y, 15);

    row.sharesRoom = true;
    RunFrames(1);
    // The two active boxes share what the spacing leaves, (1000 - 20) / 2 = 490, and take the full
    // height of the row.
    EXPECT_EQ(boxes[2]->GetRect().Size(), Vec2(490, 300));
}

TEST_F(Rects, AGridGrowsDownToHoldItsRows) {
    UiRect& rect = AddRect(canvas).Place(anchor::kTop, {}, {1080, 0});
    auto& grid = rect.Object().Add<GridLayout>();
    grid.fitsContent = true;
    grid.cellSize = {300, 400};
    grid.spacing = {40, 20};
    grid.padding.top = 50;
    const std::array cards{&AddBox(grid), &AddBox(grid), &AddBox(grid)};
    RunFrames(1);
    // Two rows and the top padding: 50 + 400 + 20 + 400 = 870.
    EXPECT_EQ(rect.Height(), 870);
    EXPECT_THAT(cards[1]->GetRect().ScreenCenter(), IsNear(Vec2(710, 1670)));
    // The last card starts its row at the left column instead of being centred; its centre is 400
    // + 20 below that of the first row.
    EXPECT_THAT(cards[2]->GetRect().ScreenCenter(), IsNear(Vec2(370, 1250)));
}

} // namespace
} // namespace platform
