/*
 * Operates the widgets of the shared scene as a player would, by touches, typed text and time, and
 * then photographs it at several window sizes. Apart from the picture test, which needs a window,
 * each test gets a fresh engine and scene from the fixture and finds its targets by their centres
 * on the screen, so moving a widget in the scene seldom breaks a test.
 */
#include "WidgetScene.h"
#include "platform/window/Window.h"
#include "support/Near.h"
#include "support/Touch.h"

namespace platform {
namespace {

using namespace testing;

Vec2 CenterOf(SceneObject& object) {
    return UiRect::Of(object).ScreenCenter();
}

class Widgets : public Test {
protected:
    // Declared before the scene, whose constructor builds into the current engine.
    Engine engine;
    WidgetScene scene;
};

TEST_F(Widgets, ASliderFollowsADragAndStaysInItsRange) {
    Slider& slider = *scene.slider;
    const Vec2 middle = CenterOf(slider.Object());
    slider.SetMaxValue(8);
    Swipe(middle, middle + Vec2(106, 0));
    // The track is 424 long inside its inset, so a unit takes 53. The middle stands for 4, and 106
    // further on is 6, with the fill at 6 / 8 * 424 = 318.
    EXPECT_FLOAT_EQ(slider.Value(), 6);
    EXPECT_FLOAT_EQ(slider.fill->Width(), 318);

    slider.SetMaxValue(0);
    // An empty range leaves the value at 0 and hides the fill.
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_FALSE(slider.fill->Object().IsActive());
}

TEST_F(Widgets, ADropdownChoosesARowAndClosesOnATapElsewhere) {
    SceneObject& object = scene.dropdown->Object();
    std::vector<int> heard;
    scene.dropdown->onValueChanged.Add(object, [&](int value) { heard.push_back(value); });
    scene.button->onClick.Add(object, [] { ADD_FAILURE() << "the open list covers the button"; });

    Tap(CenterOf(object));
    // Rows are numbered from 0, so this is the second option.
    Tap(CenterOf(*object.FindChild("Option 1")));
    EXPECT_EQ(scene.dropdown->caption->text, "Zumbit");

    Tap(CenterOf(object));
    Tap(CenterOf(scene.button->Object()));
    EXPECT_EQ(object.FindChild("List"), nullptr);
    // Only the choice is reported; closing the list without choosing stays silent.
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(Widgets, ATextFieldTakesKeysOnlyBetweenAClickAndAPressElsewhere) {
    const auto type = [](std::string_view text) {
        Use<Input>().FeedText(text);
        RunFrames(1);
    };
    type("1");
    Tap(CenterOf(scene.field->Object()));
    type("2é");
    // Erasing takes away the whole of "é", which is two bytes in UTF-8, and leaves "2".
    Use<Input>().FeedKey(Key::Erase, true);
    RunFrames(1);
    // The middle of the screen is above the panel, so this press is off the field and ends the
    // typing.
    Tap(kMidScreen);
    type("3");
    EXPECT_EQ(scene.field->text, "2");
}

TEST_F(Widgets, ASkeletonLoopsAtItsTimeScale) {
    Skeleton2D& hand = *scene.hand;
    hand.timeScale = 2;
    RunSeconds(0.75f);
    // 0.75 s at double speed is 1.5 s of a loop of one second, so the pose is halfway to 20
    // degrees.
    EXPECT_NEAR(hand.PoseOf(hand.bones[0]).degrees, 10, 0.1f);
    EXPECT_THROW(hand.Play("wave"), Failure);
}

TEST(WidgetPicture, IsTheSameAtEverySizeButForSharpness) {
    Window window({.offscreen = true});
    Engine engine;
    Display& display = window.Attach(engine);
    const WidgetScene scene;
    RunFrames(20);
    // Moved 180 to the left, still 30 inside the edge of the button, to read its face away from
    // the middle of the label.
    const Vec2 onButton = CenterOf(scene.button->Object()) - Vec2(180, 0);
    for (const PixelSize& size : {PixelSize{405, 720}, PixelSize{1080, 1920}, PixelSize{533, 948}}) {
        display.Resize(size);
        const Picture picture = display.Capture();
        EXPECT_THAT(picture.At({540, 700}), IsWithin(0.1f, Rgb(0xFFF4DC))) << size.x;
        EXPECT_THAT(picture.At(onButton), IsWithin(0.25f, Rgb(0x35D07F))) << size.x;
    }
}

} // namespace
} // namespace platform
