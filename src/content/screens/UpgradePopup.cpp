/*
 * Builds the upgrade popup on a canvas of its own below the dashboard's main canvas. UpgradeUI
 * sits on that canvas and stays active, while the popup sheet beneath it starts switched off. The
 * frame's panel is filled from top to bottom with a showcase, a step bar, two stats and the
 * purchase buttons. Each helper stores what it makes in UpgradeUI, which also receives the taps.
 */
#include "content/kit/Sparkles.h"
#include "content/screens/ScreenPieces.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/upgrade/UpgradeUI.h"

namespace TavroZumbit {
namespace {

// Fills the upper part with the weapon's picture on its podium, the level badge and the bar of
// collected cards. The pictures set here are only a start, and the references let UpgradeUI change
// them.
void AddShowcase(const Image& panel, UpgradeUI& upgrade) {
    Image& well = kit::Picture(panel, "ui/card_blue", {0, 245}, {830, 720});
    upgrade.TavroBackGlow = kit::Rays(well, {0, 60}, 570, Color(1, 1, 1, 0.7f)).Object();
    upgrade.CarRingImage = kit::Picture(well, "ui/podium", {0, -122}, {600, 212}).Object();
    upgrade.WeaponImage = kit::Icon(well, "pictures/tavro_1", {0, 90}, 490);
    upgrade.UpgradeLevel = kit::LevelBadge(well, {-325, 265}, 128);

    const kit::Bar cards = kit::ProgressBar(well, "green", {30, -284}, 420);
    upgrade.CardProgressBg = cards.track.Object();
    upgrade.CardProgressSlider = cards.slider;
    upgrade.CardProgressText = cards.text;
    // Hangs on the bar's track, so it is hidden along with CardProgressBg.
    upgrade.CardImage = kit::Picture(cards.track, "icons/card_tavro", {-225, 4});
    upgrade.CardImage->Object().SetLocalScale(0.68f);
    // Shares its centre with the rays above, so the stars burst from the middle of the glow. The
    // reach of 420 is in canvas units.
    upgrade.UpgradeAnim = kit::Group(well, "Cheer", {0, 60}).Add<ParticleSystem>(kit::StarBurst(26, 420));
}

void AddStepBar(const Image& panel, UpgradeUI& upgrade) {
    const kit::Bar steps = kit::ProgressBar(panel, "blue", {-25, -178}, 630);
    kit::Icon(steps.track, "icons/upgrade", {-340, 4}, 104);
    // The bar is 630 wide and so ends 315 from its middle. At 382 the text stands beyond the right
    // end.
    steps.text.GetRect().SetAnchoredPosition({382, 2}); // Clear of the marks.
    steps.text.fontSize = 56;
    upgrade.UpgradeProgressBg = steps.track.Object();
    upgrade.UpgradeProgressImage = steps.fill;
    upgrade.UpgradeProgress_Text = steps.text;
    upgrade.UpgradeProgressSlider = steps.slider;
    upgrade.CutLineParent = steps.marks;
    // The same constant names the template in AddScreenTemplates, so the marks are found under
    // whatever name it holds.
    upgrade.CutLinePrefab = kit::kBarMark;
    // One fill for each of the two characters, to be put on UpgradeProgressImage.
    upgrade.TavroUpgradeImg = {"ui/bar_fill_blue"};
    upgrade.ZumbitUpgradeImg = {"ui/bar_fill_yellow"};
}

// Makes one stat tile and returns its parts through the three references, so the same code serves
// attack and health. The glow is handed out as an object because it is switched by itself, apart
// from the numbers.
void AddStat(const Image& panel, float x, const std::string& icon, Ref<Text>& value, Ref<Text>& plus,
             Ref<SceneObject>& glow) {
    SceneObject& tile = kit::Group(kit::Picture(panel, "ui/well_navy", {x, -320}, {404, 150}), "Stat");
    Image& light = kit::Picture(tile, "ui/glow", {}, {320, 150});
    light.color = {Vec3(kit::kGold), 0.6f};
    glow = light.Object();
    value = kit::Label(tile, "", {-55, 0}, 72, 250);
    // The icon is given to the text as a sprite, so it needs no picture with a place of its own.
    value->sprites = {{icon}};
    plus = kit::Label(tile, "", {128, 0}, 50, 110);
    plus->color = kit::kMint;
}

/// Returns the label of its price.
Text& AddPurchase(const UpgradeUI& upgrade, Ref<Button>& button, Ref<Image>& look, const std::string& title,
                  Action buy) {
    // An empty position centres the button in ButtonMainBG. Both purchases therefore lie on the
    // same spot, and UpgradeUI has a reference to each to choose which one shows.
    button = kit::PushButton(upgrade.ButtonMainBG, title, "ui/button_green", {}, {540, 200}, std::move(buy));
    // The button's own picture is handed out, so that its sprite can be swapped between the
    // enabled and disabled looks.
    look = button->Object().Get<Image>();
    kit::Label(kit::Face(*button), title, {0, 38}, 54, 460);
    Text& price = kit::Label(kit::Face(*button), "", {0, -30}, 66, 460);
    price.sprites = {{"icons/coin"}};
    return price;
}

void AddButtons(const Image& panel, UpgradeUI& upgrade) {
    const Vec2 place{0, -545};
    // What shows once there is nothing left to buy.
    kit::Label(panel, "Fully upgraded!", place + Vec2(0, 8), 64, 440).color = kit::kGold;
    // Lies over the "Fully upgraded!" label, which has nearly the same place. Switching this
    // object off takes both buttons with it and uncovers the label.
    upgrade.ButtonMainBG = kit::Picture(panel, "", place, {480, 120}).Object();
    upgrade.ButtonMainBG->Get<Image>().color = Rgb(0xFFF4DC);
    upgrade.UpgradeButtonCanvas = kit::Sorted(upgrade.ButtonMainBG, kit::depth::kUpgradeButtons);
    upgrade.UpgradeValueText = AddPurchase(upgrade, upgrade.UpgradeButton, upgrade.UpgradeButtonImg, "Upgrade",
                                           [&upgrade] { upgrade.UpgradeButtonClick(); });
    upgrade.LevelupValueText = AddPurchase(upgrade, upgrade.LevelupButton, upgrade.LevelupButtonImg, "Level Up",
                                           [&upgrade] { upgrade.LevelupButtonClick(); });
    // AddPurchase starts both buttons with the green picture. These are the looks to swap in
    // afterwards, with a single grey one for disabled.
    upgrade.UpgradeButtonEnable = {"ui/button_green"};
    upgrade.LevelupButtonEnable = {"ui/button_violet"};
    upgrade.UpgradeButtonDisable = {"ui/button_grey"};
    // An empty marker for the tutorial's hand, at (190, -565) on the panel, towards the right end
    // of the button.
    upgrade.UpgradeHandPos = kit::Group(panel, "UpgradeHand", place + Vec2(190, -20));
}

} // namespace

void AddUpgradePopup(DashboardUI& dashboard) {
    Canvas& screen = kit::Screen(dashboard.mainCanvas, "UpgradeUI", kit::depth::kUpgradePopup);
    auto& upgrade = screen.Object().Add<UpgradeUI>();
    upgrade.mainCanvas = dashboard.mainCanvas;
    SceneObject& popup = kit::Sheet(screen, "UpgradePopup");
    // Only the sheet is switched off and not the canvas, since UpgradeUI lives on the canvas.
    popup.SetActive(false);
    upgrade.UpgradePopupUI = popup;

    // It reaches a screen higher, so that the dashboard is covered while the popup slides up.
    kit::Shade(popup, 0.86f).GetRect().Stretch(0, -1920, 0, 0);
    const kit::Frame frame =
        kit::MakeFrame(popup, "Upgrade", "", {0, -50}, 1440, [&upgrade] { upgrade.CloseUpgradePopup(); });
    // The frame is made with an empty heading, which is then used to show the weapon's name.
    upgrade.WeaponName = frame.heading;
    upgrade.CloseButton = frame.close;
    AddShowcase(frame.panel, upgrade);
    AddStepBar(frame.panel, upgrade);
    // The tiles are 404 wide with their middles at -213 and 213, which leaves 22 between them.
    AddStat(frame.panel, -213, "icons/attack", upgrade.CurrentWeaponAttack, upgrade.CurrentWeaponAttackPlus,
            upgrade.AttackGlow);
    AddStat(frame.panel, 213, "icons/health", upgrade.CurrentWeaponHealth, upgrade.CurrentWeaponHealthPlus,
            upgrade.HealthGlow);
    AddButtons(frame.panel, upgrade);
}

} // namespace TavroZumbit
