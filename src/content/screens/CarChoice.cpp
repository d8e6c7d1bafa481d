/*
 * Builds the drawer in which a car is chosen, and the card that stands for one car. AddCarChoice
 * makes the screen inactive and hands its parts to a ZumbitSelectionView, which gets the cards as
 * the template "Ui/CarCard". BuildCarCard fills a card's root and hands the parts to a
 * ZumbitSelectionManager on it.
 */
#include "content/kit/Kit.h"
#include "content/screens/Cast.h"
#include "content/screens/ScreenContent.h"
#include "content/screens/ScreenPieces.h"
#include "platform/ui/Layout.h"
#include "screens/carchoice/ZumbitSelectionManager.h"
#include "screens/carchoice/ZumbitSelectionView.h"
#include "screens/feedback/ButtonFeedback.h"

namespace TavroZumbit {
namespace {

const Vec2 kCardSize{310, 370};

SceneObject& AddVeil(const Image& card, const std::string& icon) {
    Image& veil = kit::Backdrop(card, "ui/box");
    veil.color = {Vec3(kit::kNight), 0.62f};
    kit::Icon(veil, icon, {0, 40}, 140);
    return veil.Object();
}

} // namespace

void AddCarChoice(SceneObject& scene) {
    auto& choice = scene.AddChild("ZumbitSelectionView").Add<ZumbitSelectionView>();
    choice.zumbitPrefab = {"Ui/CarCard"};
    choice.AllZumbitBg = CardBackgrounds();
    // Same length and order as the backgrounds above: blue, yellow, orange, violet.
    choice.AllZumbitGlowColor = {Rgb(0x9CC8FF), Rgb(0xFFF3A8), Rgb(0xFFD9A8), Rgb(0xE9CCFF)};

    Canvas& screen = kit::Screen(choice, "CarChoice", kit::depth::kDialog);
    choice.ZumbitSelectionCanvas = screen.Object();
    screen.Object().SetActive(false);
    choice.ZumbitSelectionOverlay = kit::Shade(screen, 0);

    SceneObject& drawer = kit::Group(screen, "Drawer");
    choice.ZumbitSelectionScreen = UiRect::Of(drawer).Place(anchor::kBottom, {}, {1080, 680});
    // Ends level with the top of the 680 high drawer, 340 above its middle, and reaches 100 below
    // its bottom.
    kit::Panel(drawer, "ui/panel_navy", {0, -50}, {1080, 780});
    kit::Heading(drawer, "Choose your car", {0, 335}, 760, "ui/ribbon_blue");
    choice.selectionScrollParent = kit::Group(drawer, "Cars", {0, 62}, {1020, kCardSize.y});
    choice.selectionScrollParent->Add<RowLayout>().spacing = 28;
    kit::TextButton(drawer, "Battle", {"yellow", "icons/battle", {520, 160}}, {0, -232},
                    [&choice] { choice.BattelButtonClick(); });
}

void BuildCarCard(SceneObject& root) {
    UiRect::Of(root).SetSize(kCardSize);
    auto& card = root.Add<ZumbitSelectionManager>();
    // Sticks out by 40 on each side of the card: 390 by 450 around 310 by 370.
    card.BGImageSeleted = kit::Picture(root, "ui/card_glow", {}, kCardSize + 80.0f);
    card.BGImageSeleted->Object().SetLocalScale(0).SetActive(false);

    card.BGImage = kit::Panel(root, "ui/card_yellow", {}, kCardSize);
    card.BGImage->borderScale = 0.75f;
    card.ClickButton = kit::Tappable(card.BGImage, "CarCard", [&card] { card.OnButtonClickZumbit(); });
    card.BGImage->Object().Add<BtnAnimation>();
    card.ZumbitImage = kit::Icon(card.BGImage, "pictures/car1_1", {0, 40}, 260);
    card.WeaponName = kit::Label(card.BGImage, "", {0, -130}, 44, 270);
    card.CurrentLevel = kit::LevelBadge(card.BGImage, {-112, 140}, 92);
    // LevelBadge returns just the number, and the badge is the object that holds it.
    card.RangBG = card.CurrentLevel->Object().Parent();
    // Added last to cover the picture, name and level. Veils let taps through, so the card under
    // them still gets its click.
    card.LockObject = AddVeil(*card.BGImage, "icons/lock");
    card.UnavailableObject = AddVeil(*card.BGImage, "icons/hourglass");
}

} // namespace TavroZumbit
