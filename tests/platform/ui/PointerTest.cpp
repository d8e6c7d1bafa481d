/*
 * Drives simulated touches through the event system and checks which handler answers. The fixture
 * puts an engine, an event system and a canvas in place, and its buttons append their names to one
 * shared string, so a test reads from that string who was clicked and in what order. The first
 * tests settle who gets a tap; the later ones settle how drags move scroll views, pagers and the
 * joystick. Distances are in reference units, with the middle of the screen at (540, 960).
 */
#include "platform/ui/Joystick.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiEventSystem.h"
#include "support/Near.h"
#include "support/Touch.h"

namespace platform {
namespace {

using namespace testing;

class Pointers : public Test {
protected:
    /// A box that notes `name` when it is clicked.
    Button& AddButton(const Component& parent, const std::string& name, Vec2 size = {200, 200}) {
        auto& button = AddBox(parent, {}, size).Object().Add<Button>();
        button.onClick.Add(button, [this, name] { clicked += name; });
        return button;
    }

    // Clears the string first, so the answer is what this one tap clicked; an empty answer means
    // that no button took it.
    std::string TapMiddle() {
        clicked.clear();
        Tap(kMidScreen);
        return clicked;
    }

    ScrollView& AddScrollView(const Component& parent, ScrollView::Axis axis, Vec2 size, Vec2 contentSize) {
        auto& view = AddBox<ScrollView>(parent, {}, size);
        view.axis = axis;
        // Without inertia the content stops where the finger leaves it, so the tests can work out
        // exact positions.
        view.inertia = false;
        view.content = AddBox(view, {}, contentSize).GetRect();
        return view;
    }

    // Members are built in this order, and the two below create their objects in the engine, so it
    // has to come first.
    Engine engine;
    UiEventSystem& events = SceneObject::Create("Events").Add<UiEventSystem>();
    Canvas& canvas = NewCanvas();
    std::string clicked;
};

TEST_F(Pointers, TapsFollowLayerThenOrderThenHierarchy) {
    Canvas& second = NewCanvas();
    Canvas& nested = AddButton(canvas, "nested").Object().Add<Canvas>();
    AddButton(canvas, "first");
    AddButton(second, "second");
    EXPECT_EQ(TapMiddle(), "second");

    canvas.SetSorting("Default", 1);
    EXPECT_EQ(TapMiddle(), "first");
    // The layer is compared before the order: -5 on "UI" still beats 1 on "Default".
    second.SetSorting("UI", -5);
    EXPECT_EQ(TapMiddle(), "second");
    nested.SetSorting("FTUE", 0);
    EXPECT_EQ(TapMiddle(), "nested");
    // Turning off the outer canvas also silences the nested one, although that one has a sorting
    // of its own.
    canvas.SetEnabled(false);
    EXPECT_EQ(TapMiddle(), "second");

    // Setting an unknown layer is accepted; the failure comes with the next tap, when the canvases
    // are compared.
    second.SetSorting("Nowhere", 0);
    EXPECT_THROW(TapMiddle(), Failure);
}

TEST_F(Pointers, TheTopmostGraphicThatTakesHitsGetsTheTap) {
    AddButton(canvas, "under");
    auto& cover = AddBox(canvas);
    cover.SetAlpha(0);
    EXPECT_EQ(TapMiddle(), "");
    // Zero depth alone does not stop a flat graphic from taking hits, whereas zero width and
    // height below do.
    cover.Object().SetLocalScale({0.9f, 0.9f, 0});
    EXPECT_EQ(TapMiddle(), "");
    cover.Object().SetLocalScale(0);
    EXPECT_EQ(TapMiddle(), "under");

    cover.Object().SetLocalScale(1);
    cover.takesHits = false;
    EXPECT_EQ(TapMiddle(), "under");
    cover.takesHits = true;
    cover.Object().Add<CanvasGroup>().takesHits = false;
    EXPECT_EQ(TapMiddle(), "under");
}

TEST_F(Pointers, AHitRisesToTheNearestHandlerOnly) {
    Button& inner = AddButton(AddButton(canvas, "outer"), "inner");
    AddBox(inner);
    EXPECT_EQ(TapMiddle(), "inner");
    // A button that is not interactable still swallows the tap; only a disabled component is
    // passed over in favour of the parent.
    inner.interactable = false;
    EXPECT_EQ(TapMiddle(), "");
    inner.SetEnabled(false);
    EXPECT_EQ(TapMiddle(), "outer");
}

TEST_F(Pointers, LeavingTheButtonOrTheBriefestLockCancelsTheClick) {
    AddButton(canvas, "button");
    Swipe(kMidScreen, kMidScreen + Vec2(300, 0));

    Press(kMidScreen);
    // No frame is run between these two calls, so the lock has to cancel the press itself rather
    // than be noticed by a later update.
    events.SetEnabled(false);
    events.SetEnabled(true);
    Release(kMidScreen);

    events.SetEnabled(false);
    Tap(kMidScreen);
    Press(kMidScreen);
    events.SetEnabled(true);
    Release(kMidScreen);
    EXPECT_EQ(clicked, "");

    // The box reaches 100 to each side of the middle, so a release 60 away is still on it and
    // clicks, while the 300 of the first swipe was outside.
    Swipe(kMidScreen, kMidScreen + Vec2(60, 0));
    EXPECT_EQ(clicked, "button");
}

TEST_F(Pointers, AListScrollsItselfAndPassesSidewaysDragsToThePager) {
    auto& pager = AddScrollView(canvas, ScrollView::Axis::Horizontal, {1000, 1000}, {3000, 1000});
    pager.SetNormalizedPosition(0.5f);
    auto& list = AddScrollView(*pager.content, ScrollView::Axis::Vertical, {1000, 1000}, {1000, 2000});
    AddButton(*list.content, "card", {1000, 2000});
    int pagerDrags = 0;
    pager.onEndDrag.Add(pager, [&] { ++pagerDrags; });

    // The first tenth of each swipe only begins the drag.
    Swipe(kMidScreen, kMidScreen + Vec2(40, 400));
    // 360 of the 400 units count, over a scroll range of 2000 - 1000 = 1000, which gives 0.36.
    EXPECT_NEAR(list.NormalizedPosition(), 0.36f, 1e-3f);
    EXPECT_FLOAT_EQ(pager.NormalizedPosition(), 0.5f);

    Swipe(kMidScreen, kMidScreen + Vec2(-400, 40));
    EXPECT_NEAR(list.NormalizedPosition(), 0.36f, 1e-3f);
    // The same 360 units over the pager's range of 3000 - 1000 = 2000 add 0.18 to 0.5.
    EXPECT_NEAR(pager.NormalizedPosition(), 0.68f, 1e-3f);
    EXPECT_EQ(pagerDrags, 1);

    // The view ends at y = 960 - 500 = 460. The card itself reaches down to -180 after the scroll,
    // so this point is on the card but outside the view.
    Tap({540, 100});
    EXPECT_EQ(clicked, "") << "neither a drag nor a tap on what is clipped away";
    EXPECT_EQ(TapMiddle(), "card");
}

TEST_F(Pointers, AScrollViewSpringsBackAndGlidesOnlyWithInertia) {
    auto& list = AddScrollView(canvas, ScrollView::Axis::Vertical, {1000, 1000}, {1000, 9000});
    Swipe(kMidScreen, kMidScreen - Vec2(0, 400));
    EXPECT_LT(list.NormalizedPosition(), 0);
    RunSeconds(2);
    // The return to the edge does not depend on inertia, which is still off here.
    EXPECT_EQ(list.NormalizedPosition(), 0);

    for (const bool inertia : {false, true}) {
        list.inertia = inertia;
        Swipe(kMidScreen, kMidScreen + Vec2(0, 400));
        const float released = list.NormalizedPosition();
        RunSeconds(1);
        EXPECT_EQ(list.NormalizedPosition() > released, inertia);
    }
}

TEST_F(Pointers, APagerKeepsItsPageWhenThePagesAreResized) {
    auto& pager = AddScrollView(canvas, ScrollView::Axis::Horizontal, {1080, 1000}, {0, 1000});
    pager.SetNormalizedPosition(0.5f);
    pager.content->Object().Add<RowLayout>().fitsContent = true;
    const std::array pages{&AddBox(*pager.content), &AddBox(*pager.content), &AddBox(*pager.content)};
    RunFrames(1);

    for (Image* page : pages) page->GetRect().SetSize({1085, 1000});
    RunFrames(1);
    // The row is now 3 * 1085 = 3255 wide and scrolls over 2175. Half of that plus half the view
    // is 1087.5 + 540 = 1627.5, the centre of the middle page.
    EXPECT_THAT(pages[1]->GetRect().ScreenCenter(), IsNear(kMidScreen));
    pager.SetNormalizedPosition(1);
    // At the far end the view is centred on 2175 + 540 = 2715 and the last page on 2712.5, hence
    // the tolerance of 3.
    EXPECT_THAT(pages[2]->GetRect().ScreenCenter(), IsWithin(3, kMidScreen));
}

TEST_F(Pointers, TheJoystickFloatsToThePressAndLetsGoWhenLocked) {
    auto& stick = AddBox<Joystick>(canvas, {}, kReferenceScreen);
    stick.ring = AddBox(stick).GetRect();
    const auto push = [&] { return Vec2(stick.Horizontal(), stick.Vertical()); };

    Press({300, 400});
    EXPECT_THAT(stick.ring->ScreenCenter(), IsNear(Vec2(300, 400)));
    Slide({300, 400}, {350, 400});
    // 50 units give half a push, so a full one takes 100.
    EXPECT_THAT(push(), IsNear(Vec2(0.5f, 0)));
    Slide({350, 400}, {0, 800});
    // The push is measured from the first press: (-300, 400) is 500 long, far past the full 100,
    // so only its direction is left.
    EXPECT_THAT(push(), IsNear(Vec2(-0.6f, 0.8f)));

    events.SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(push(), Vec2{});
    EXPECT_FALSE(stick.ring->Object().IsActive());
}

} // namespace
} // namespace platform
