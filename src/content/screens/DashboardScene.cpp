// The dashboard's frame: the camera and sky, the pager, the top bar and the footer.

#include "content/kit/Kit.h"
#include "content/screens/ScreenContent.h"
#include "content/screens/ScreenPieces.h"
#include "platform/input/Input.h"
#include "platform/paint/SpriteRenderer.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScrollView.h"
#include "screens/dashboard/DashboardConfig.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/dashboard/SwipeScrollView.h"
#include "screens/feedback/AnimationController.h"
#include "screens/feedback/ButtonFeedback.h"
#include "screens/feedback/Scenery.h"
#include "screens/settings/DashBoardButtonManager.h"

namespace TavroZumbit {
namespace {

// Pages lie side by side at this width, so the pager's content is 3255 wide.
const Vec2 kPageSize{1085, 1920};
constexpr float kTopBarY = 870;
constexpr int kFlyingCoins = 10;

/// Seen behind the store and upgrade pages.
void AddSky(SceneObject& scene) {
    auto& sky = scene.AddChild("Sky").Add<SpriteRenderer>();
    sky.sprite = {"pictures/background_quiet"};
    sky.Object().Add<BackgroundBehavior>().spriteRenderer = sky;

    // Positions are in the units of the camera's world, not in reference pixels, and the three
    // clouds lie at different depths.
    const struct {
        const char* sprite;
        Vec3 position;
        float speed;
    } clouds[] = {{"pictures/cloud_1", {-1.8f, 3.6f, 20}, 0.16f},
                  {"pictures/cloud_2", {2.2f, 1.2f, 21}, 0.1f},
                  {"pictures/cloud_3", {-0.5f, -2, 22}, 0.13f}};
    for (const auto& [sprite, position, speed] : clouds) {
        auto& cloud = scene.AddChild("Cloud").SetLocalPosition(position).Add<SpriteRenderer>();
        cloud.sprite = {sprite};
        cloud.size = {2.4f, 1.05f};
        cloud.color.a = 0.16f;
        cloud.Object().Add<CloudAnimation>().speed = speed;
    }
}

void AddPager(DashboardUI& dashboard, DashboardConfig& tabs) {
    auto& scroll = kit::Sheet(dashboard.mainCanvas, "Pager").Add<ScrollView>();
    scroll.axis = ScrollView::Axis::Horizontal;
    // With both off the view adds no motion of its own after a drag; the pager is told of the
    // drag's start and end instead.
    scroll.elastic = scroll.inertia = false;
    scroll.content = UiRect::Of(kit::Group(scroll, "Pages", {}, kPageSize * Vec2(3, 1)));
    // Halfway along three pages is the middle one, so the dashboard starts on the home page.
    scroll.SetNormalizedPosition(0.5f);

    auto& pager = scroll.Object().Add<SwipeScrollView>();
    pager.scrollRect = scroll;
    scroll.onBeginDrag.Add(pager, [&pager] { pager.HandleBeginDrag(); });
    scroll.onEndDrag.Add(pager, [&pager] { pager.HandleEndDrag(); });
    dashboard.SwipeScrollView = pager;

    // Puts a page `side` widths from the middle and lists its rect in DemoScreen, so the order of
    // the calls below sets the index: store 0, home 1, upgrade 2.
    const auto page = [&](const char* name, float side) -> SceneObject& {
        return dashboard.DemoScreen
            .emplace_back(UiRect::Of(kit::Group(scroll.content, name, {side * kPageSize.x, 0}, kPageSize)))
            ->Object();
    };
    BuildStorePage(page("StorePage", -1), dashboard);
    BuildHomePage(page("HomePage", 0), dashboard, tabs);
    BuildUpgradePage(page("UpgradePage", 1), dashboard);
}

// Adds the tabs in the order of the pages, with one entry per tab in each footer list, so an index
// means the same tab in all of them. The three tabs stand 360 apart and share the footer's 1080.
void AddFooter(DashboardUI& dashboard) {
    Image& footer = kit::Panel(dashboard.mainCanvas, "ui/footer", {0, -850}, {1080, 220});
    kit::Sorted(footer, kit::depth::kFooter);
    float x = -360;
    for (const auto& [title, icon] :
         {std::pair{"Store", "icons/store"}, {"Home", "icons/home"}, {"Upgrade", "icons/upgrade"}}) {
        SceneObject& tab = kit::Group(footer, title + std::string("Holder"), {x, 0});
        dashboard.FooterIconParent.emplace_back(UiRect::Of(tab));
        dashboard.FooterIconImage.emplace_back(kit::Picture(tab, "ui/tab_selected", {0, 15}))
            ->GetRect()
            .SetSize({360, 250});
        // The highlight starts out hidden by its alpha, while its object stays active.
        dashboard.FooterIconImage.back()->SetAlpha(0);

        // The tab bar scales the button up by about a half.
        auto& target = kit::Group(tab, title, {0, 20}, {240, 170}).Add<Graphic>();
        // Makes the tap area 336 by 238, which still fits the 360 between tabs.
        target.Object().SetLocalScale(1.4f);
        kit::Icon(target, icon, {0, 4}, 90);
        // No action is given, so a listener has to be added through FooterButtons.
        dashboard.FooterButtons.emplace_back(kit::Tappable(target, title + std::string("Tab"), {}));
        dashboard.IconTitle.emplace_back(kit::Label(tab, title, {0, -72}, 46, 320).Object());
        x += 360;
    }
}

/// A number in a pill, with its icon on the pill's left end.
Text& AddCounter(Image& pill, const std::string& icon) {
    // Offsets count from the left end: on a pill 350 wide the icon is centred at -160 and the
    // number at -7.
    const float halfWidth = pill.GetRect().Width() / 2;
    kit::Icon(pill, icon, {15 - halfWidth, 0}, 112);
    return kit::Label(pill, "0", {168 - halfWidth, 2}, 52, 170);
}

void AddCoinFly(Canvas& bar, DashboardUI& dashboard) {
    dashboard.CoinAnimationParent = kit::Group(bar, "CoinFly", {0, 150});
    // The holder and its coins both start inactive, so both have to be activated before a coin
    // shows.
    dashboard.CoinAnimationParent->SetActive(false);
    for (int i = 0; i < kFlyingCoins; ++i) {
        constexpr float kGoldenAngle = 137.5f;
        // A sunflower spiral: turning by the golden angle while the radius grows with the square
        // root spreads the coins evenly over a disc. Coin 0 is in the middle, coin 4 is 150 out
        // and coin 9 is 225 out.
        const Vec3 place = AngleAxis(kGoldenAngle * float(i), kForward) * kRight * (75 * std::sqrt(float(i)));
        dashboard.CoinList.emplace_back(kit::Icon(dashboard.CoinAnimationParent, "icons/coin", place, 150).Object())
            ->SetActive(false);
    }
}

void AddTopBar(DashboardUI& dashboard, DashBoardButtonManager& buttons) {
    Canvas& bar = kit::Screen(dashboard.mainCanvas, "TopBar", kit::depth::kTopBar);
    Image& coins = kit::Panel(bar, "ui/pill", {-290, kTopBarY}, {350, 84});
    coins.hitMargin = 20;
    kit::Tappable(coins, "Coins", [&buttons] { buttons.OnCoinButtonClick(); });
    dashboard.CoinText = AddCounter(coins, "icons/coin");
    kit::Icon(coins, "icons/plus", {133, 0}, 64);
    // A Picture, not a Panel, so unlike the coins it takes no taps.
    dashboard.GemsText = AddCounter(kit::Picture(bar, "ui/pill", {135, kTopBarY}, {290, 84}), "icons/gem");

    Image& gear = kit::Panel(bar, "ui/button_round", {440, kTopBarY}, Vec2(130));
    kit::Icon(gear, "icons/gear", {0, 5}, 80);
    // The action reads SettingButton when tapped, by which time this assignment is done.
    dashboard.SettingButton = kit::Tappable(gear, "Settings", [&dashboard, &buttons] {
        PlayClickSound();
        AnimationController::Instance->SettingButtonClickAnim(*dashboard.SettingButton);
        buttons.SettingOpenButtonFun();
    });

    AddCoinFly(bar, dashboard);
    // The middle of the coin counter's icon: the pill is at -290 and its icon 160 to the left of
    // that.
    dashboard.CoinEndPosition = kit::Group(bar, "CoinEnd", {-450, kTopBarY});
}

// The order of the steps matters. The main canvas comes before the pieces that are put on it, and
// the DashBoardButtonManager before AddPager, because BuildHomePage looks it up on the dashboard's
// object.
void BuildDashboard(SceneObject& scene) {
    auto& camera = scene.AddChild("Camera").Add<Camera>();
    camera.orthographic = true;
    AddSky(scene);

    auto& dashboard = scene.AddChild("Dashboard").Add<DashboardUI>();
    dashboard.m_Camera = camera;
    dashboard.mainCanvas = kit::Screen(dashboard, "DashboardCanvas", kit::depth::kPages);
    dashboard.mainCanvas->SetCamera(camera);
    auto& tabs = dashboard.Object().AddChild("Tabs").Add<DashboardConfig>();
    tabs.canvasRect = dashboard.mainCanvas->GetRect();
    auto& buttons = dashboard.Object().Add<DashBoardButtonManager>();
    buttons.dashboardUI = dashboard;

    AddPager(dashboard, tabs);
    AddFooter(dashboard);
    AddTopBar(dashboard, buttons);
    AddUpgradePopup(dashboard);
    AddSettingsDialog(dashboard, buttons);
    AddRescueScreen(dashboard);
    dashboard.Overlays = kit::Shade(dashboard.mainCanvas, 0.86f);
    dashboard.Overlays->Object().SetActive(false);
}

} // namespace

SceneDefinition DashboardScene() {
    return {"Dashboard", BuildDashboard};
}

} // namespace TavroZumbit
