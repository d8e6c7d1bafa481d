/*
 * Paints small scenes into an offscreen window and checks the colours of single points. The
 * fixture attaches an engine to the window and makes one canvas; tests put boxes, text or world
 * sprites into it and look at the result. Distances are given from the middle of the screen, with
 * y upwards.
 */
#include "platform/paint/SpriteRenderer.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScrollView.h"
#include "platform/window/Window.h"
#include "support/Near.h"
#include "support/Touch.h"

namespace platform {
namespace {

using namespace testing;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

class Paint : public Test {
protected:
    /// The colour at `offset` from the middle of the screen.
    Color Seen(Vec2 offset = {}) { return display.Capture().At(kMidScreen + offset); }
    static auto Is(Color color) { return IsWithin(0.02f, color); }

    Window window{{.offscreen = true}};
    Engine engine;
    Display& display = window.Attach(engine);
    Canvas& canvas = NewCanvas();
};

TEST_F(Paint, CanvasesBlendInSortingOrderWithTheirGroupsAlpha) {
    auto& raised = AddBox(canvas);
    raised.color = kRed;
    AddBox(canvas).color = kBlue;
    EXPECT_THAT(Seen(), Is(kBlue));

    raised.Object().Add<Canvas>().SetSorting("UI", 0);
    // A scale along z must neither hide the box nor change its order.
    raised.Object().SetLocalScale({1, 1, -3});
    EXPECT_THAT(Seen(), Is(kRed));
    canvas.Object().Add<CanvasGroup>().alpha = 0.5f;
    // The group's alpha reaches the nested canvas as well: blue over black gives 0.5, then half
    // red over that gives 0.5 red and 0.25 blue.
    EXPECT_THAT(Seen(), Is({0.5f, 0, 0.25f, 1}));
    canvas.SetEnabled(false);
    EXPECT_THAT(Seen(), Is(kBlack));
}

TEST_F(Paint, AScrollViewClipsEvenACanvasThatSortsItself) {
    auto& content = AddBox(AddBox<ScrollView>(canvas), {}, {800, 800});
    content.Object().Add<Canvas>().SetSorting("UI", 0);
    // The view ends 100 from the middle while its content goes on to 400, so points just inside
    // and just outside tell whether it clips.
    EXPECT_THAT(Seen({95, -95}), Is(kWhite));
    EXPECT_THAT(Seen({105, 0}), Is(kBlack));
    EXPECT_THAT(Seen({0, -105}), Is(kBlack));
}

TEST_F(Paint, ASlicedImageKeepsItsCornersAndFillsFromItsEdge) {
    auto& image = AddBox(canvas, {}, {900, 900});
    image.sprite = {"ui/box"};
    // Bare 3 units in from the corner but painted 30 units in; a corner stretched along with the
    // image would be bare further in.
    EXPECT_THAT(Seen({447, 447}), Is(kBlack));
    EXPECT_THAT(Seen({420, 420}), Is(kWhite));

    image.fill = Image::Fill::FromBottom;
    image.fillAmount = 0.25f;
    // A quarter of 900 is 225, so the fill goes from -450 up to -225.
    EXPECT_THAT(Seen({0, -230}), Is(kWhite));
    EXPECT_THAT(Seen({0, -220}), Is(kBlack));
}

TEST_F(Paint, AnEnlargedSpriteIsUprightAndKeepsASharpEdge) {
    auto& image = AddBox(canvas, {}, {128, 128});
    image.sprite = {"ui/fade_top"};
    EXPECT_GT(Seen({0, 55}).r, Seen({0, -55}).r + 0.5f);

    image.sprite = {"ui/circle"};
    image.Object().SetLocalScale(8);
    const Picture picture = display.Capture();
    int blurred = 0;
    for (int x = 0; x < picture.size.x / 2; ++x)
        blurred += std::abs(picture.Pixel(x, picture.size.y / 2).r - 0.5f) < 0.4f;
    EXPECT_LE(blurred, 1);
}

TEST_F(Paint, ALetterHasItsFaceThenItsOutlineThenItsShadow) {
    auto& label = AddBox<Text>(canvas);
    label.text = "I";
    label.fontSize = 400;
    label.style = {.outline = kRed, .outlineWidth = 0.1f, .shadow = kBlue, .shadowOffset = {0, -0.1f}};
    EXPECT_THAT(Seen(), Is(kWhite));
    // Outline width and shadow offset are shares of the font size, 40 units each here, so the
    // shadow shows only below the outline.
    EXPECT_THAT(Seen({0, -165}), Is(kRed));
    EXPECT_THAT(Seen({0, -205}), Is(kBlue));
    label.text = "";
    EXPECT_THAT(Seen(), Is(kBlack));
}

TEST_F(Paint, TheWorldIsPaintedBackToFrontAndUnderTheCanvases) {
    SceneObject::Create("Camera").Add<Camera>();
    // Made before the far one, so painting in order of creation would hide it.
    SceneObject::Create("Near").SetPosition({0, 0, 5}).Add<SpriteRenderer>().color = {1, 0, 0, 0.5f};
    SceneObject::Create("Far").SetPosition({0, 0, 6}).Add<SpriteRenderer>().color = kBlue;
    EXPECT_THAT(Seen(), Is({0.5f, 0, 0.5f, 1}));
    AddBox(canvas);
    EXPECT_THAT(Seen(), Is(kWhite));
}

} // namespace
} // namespace platform
