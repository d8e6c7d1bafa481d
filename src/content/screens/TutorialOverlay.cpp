/*
 * Builds the tutorial's overlay on a canvas that starts switched off: a speech box, a hint for
 * dragging sideways and a pointing hand. FTUE_Manager sits on the canvas's parent, so it stays
 * active meanwhile, and it gets references to the parts it shows, moves or fills. The speech box
 * loops a gentle motion, the dragging hand follows the "IsLeft" parameter, and the pointing hand
 * has named skeleton animations.
 */
#include "content/kit/Kit.h"
#include "content/screens/ScreenPieces.h"
#include "foundation/data/GameData.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Skeleton2D.h"
#include "screens/tutorial/FTUE_Manager.h"

namespace TavroZumbit {
namespace {

const Vec2 kFingertip{0.39f, 0.96f}; ///< As a share of the hand's sprites.

/// The tutorial puts the dialog box at one of two fixed places. Stretching the space that those are measured in takes
/// the box to the bottom and the top of the screen, clear of the rescue picture between them.
SceneObject& AddDialogBox(Canvas& screen, FTUE_Manager& tutorial) {
    constexpr float kStretch = 1.5f;
    // A place p inside this space lands at (525, 335) + 1.5 * p on the screen. A box put at x -350
    // is thus centred, since 525 - 525 = 0, and two places 400 apart end up 600 apart.
    SceneObject& space = kit::Group(screen, "DialogSpace", {350 * kStretch, 335}).SetLocalScale(kStretch);
    kit::Sorted(space, kit::depth::kTutorialSpeech);
    // Cancels the stretch, as 1.5 * (1 / 1.5) = 1, so the distances grow but the box's pictures
    // and text keep their size.
    tutorial.TavroDialogBoxPosition = kit::Group(space, "DialogBox").SetLocalScale(1 / kStretch);
    return *tutorial.TavroDialogBoxPosition;
}

void AddDialog(Canvas& screen, FTUE_Manager& tutorial) {
    SceneObject& box = AddDialogBox(screen, tutorial);
    tutorial.Tooltip = kit::Picture(box, "ui/bubble", {}, {1000, 300}).Object();
    tutorial.Tooltip_Text = kit::Paragraph(tutorial.Tooltip, "", {165, 8}, {590, 230});
    tutorial.TavroImage = kit::Icon(box, "pictures/tavro_guide", {-325, 52}, 350).Object();

    tutorial.RemoteImage = kit::Picture(box, "pictures/tutorial_pickup", {0, 700}, {950, 700});
    // As a child of the tip's picture it comes and goes with it. The picture is at height 700, so
    // -672 puts the car at (-325, 28) in the box, over Tavro at (-325, 52).
    kit::Icon(tutorial.RemoteImage, "pictures/car1_1", {-325, -672}, 310); // Zumbit gives these tips.
    tutorial.RemoteSprite = {{"pictures/tutorial_pickup"}, {"pictures/tutorial_gates"}};

    UiRect& arrow = kit::Icon(tutorial.Tooltip, "ui/arrow_right", {440, -140}, 100).GetRect();
    tutorial.nextObject = kit::Label(box, "Next", {310, -140}, 56, 200).Object();
    tutorial.TaptoContinueText = kit::Label(screen, "Tap to continue", {0, -900}, 48, 600);
    tutorial.ImageAnim = box.Add<Animator>();
    // Both tracks end at 0.8 seconds with the values they start from, so the loop has no jump.
    tutorial.ImageAnim->Loop("beckon", PropertyClip()
                                           .Scale(arrow.Object(), {{0, 1}, {0.4f, 1.18f}, {0.8f, 1}})
                                           .Roll(*tutorial.TavroImage, {{0, 0}, {0.4f, -0.8f}, {0.8f, 0}}));
}

void AddDragHint(Canvas& screen, FTUE_Manager& tutorial) {
    SceneObject& hint = kit::Group(screen, "DragHint", {0, -160});
    tutorial.LeftRightMovement = hint;
    tutorial.LeftRightText = kit::Label(hint, "", {0, 330}, 84, 940);
    kit::Picture(hint, "ui/box", {}, {600, 28}).color = {1, 1, 1, 0.35f};
    tutorial.LeftArrow = kit::Icon(hint, "ui/arrow_left", {-370, 0}, 200).Object();
    tutorial.RightArrow = kit::Icon(hint, "ui/arrow_right", {370, 0}, 200).Object();

    Image& hand = kit::Picture(hint, "ui/hand");
    // With the pivot at the fingertip, it is the tip and not the sprite's middle that runs along
    // the bar, and the hand also shrinks towards it.
    hand.GetRect().SetPivot(kFingertip);
    // For fromX = -250 the hand fades in by 0.15 seconds and shrinks from 1.2 to 1 by 0.2. It then
    // glides from -250 to 250 until second 1, and fades out between 1.1 and 1.3. The opposite sign
    // gives the mirrored sweep.
    const auto sweep = [&hand](float fromX) {
        return PropertyClip()
            .Drive(hand,
                   [&hand](float x) {
                       hand.GetRect().SetAnchoredPosition({x, 0});
                   },
                   {{0.2f, fromX}, {1, -fromX}})
            .Drive(hand, [&hand](float alpha) { hand.SetAlpha(alpha); }, {{0, 0}, {0.15f, 1}, {1.1f, 1}, {1.3f, 0}})
            .Scale(hand.Object(), {{0, 1.2f}, {0.2f, 1}});
    };
    auto& animator = hand.Object().Add<Animator>();
    animator.Loop("from left", sweep(-250));
    animator.Loop("from right", sweep(250));
    // The two conditions exclude each other, so one sweep applies for either value. Over(0)
    // switches at once, since a blend of two opposite sweeps would drag the hand towards the
    // middle.
    animator.GoTo("from left").When("IsLeft", true).Over(0);
    animator.GoTo("from right").When("IsLeft", false).Over(0);
    tutorial.LeftRightHand = animator;
}

/// Taps its origin once in each round of a pulsing button.
Skeleton2D& AddPointingHand(Canvas& screen) {
    constexpr float kTilt = 25;
    // Taken from the constants of FTUE_Manager's button animation, so that the hand keeps in time
    // with the button when those change.
    constexpr float kRound =
        (FTUE_Manager::AnimClickFrameIndex + FTUE_Manager::AnimDelayFrameIndex) / FTUE_Manager::AnimTotalFrame;
    const Skeleton2D::Pose down{.degrees = kTilt, .scale = 0.72f};
    const Skeleton2D::Pose up{.position = {30, -45}, .degrees = kTilt - 8, .scale = 0.85f};

    SceneObject& object = kit::Group(screen, "PointingHand");
    kit::Sorted(object, kit::depth::kTutorialHand);
    auto& hand = object.Add<Skeleton2D>();
    // Palm and finger hang on the wrist and turn about the same fingertip, so keys for the wrist
    // alone move them as one hand. The ripple has no parent and therefore stays where the tap
    // lands.
    hand.bones = {{.name = "ripple", .sprite = {"fx/ring"}, .rest = {.alpha = 0}},
                  {.name = "wrist", .rest = up},
                  {.name = "palm", .parent = "wrist", .sprite = {"ui/hand_palm"}, .pivot = kFingertip},
                  {.name = "finger", .parent = "wrist", .sprite = {"ui/hand_finger"}, .pivot = kFingertip}};
    hand.animations["None"] = {};
    // The hand stays down until 0.15 seconds, is up by 0.55 and comes down again in the last 0.2,
    // ending as it began. The keys stay in order only while kRound is above 0.75. Meanwhile the
    // ripple grows from 0.2 to full size and fades out within half a second.
    hand.animations["shou"] = {kRound,
                               {{"wrist", {{0, down}, {0.15f, down}, {0.55f, up}, {kRound - 0.2f, up}, {kRound, down}}},
                                {"ripple", {{0, {.scale = 0.2f}}, {0.5f, {.scale = 1, .alpha = 0}}}}}};
    return hand;
}

} // namespace

void AddTutorial(SceneObject& scene) {
    auto& tutorial = scene.AddChild("FTUE_Manager").Add<FTUE_Manager>();
    tutorial.introDatas = Use<GameData>().introDatas;
    tutorial.CircusBG = {"pictures/circus"};

    Canvas& screen = kit::Screen(tutorial, "TutorialCanvas", kit::depth::kTutorial);
    screen.Object().SetActive(false);
    tutorial.FTUE_Canvas = screen;
    tutorial.OverlayImage = kit::Shade(screen, 0);
    // Switched off separately from the canvas, so that showing the canvas doesn't bring up the
    // shade as well.
    tutorial.OverlayImage->Object().SetActive(false);
    kit::Sheet(screen, "Tutorial").Add<Graphic>(); // Catches the tap, also in a step that dims nothing.

    AddDialog(screen, tutorial);
    AddDragHint(screen, tutorial);
    tutorial.HandAnim = AddPointingHand(screen);
}

} // namespace TavroZumbit
