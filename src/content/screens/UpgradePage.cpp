/*
 * Builds the upgrade page and the template of its cards. The page holds a scroll view whose
 * content is a heading and a grid, and UpgradeScrollView is given the grid as parent and
 * "Ui/UpgradeCard" as template. Each card is built with empty texts and passes its parts to its
 * UpgradeLevelupData, whose OpenUpdatePopup runs on a tap.
 */
#include "content/kit/Kit.h"
#include "content/screens/Cast.h"
#include "content/screens/PageEdges.h"
#include "content/screens/ScreenPieces.h"
#include "foundation/data/DDOLData.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/upgrade/UpgradeLevelupData.h"
#include "screens/upgrade/UpgradeScrollView.h"

namespace TavroZumbit {
namespace {

// Used by the grid's cells and by the card itself, so the two can't drift apart. Two columns take
// 2 * 450 + 50 = 950 of the grid's width of 960.
const Vec2 kCardSize{450, 590};

// Lays a dark veil over the card with an icon and a line of text. It returns the veil, so
// switching that one object shows or hides the whole notice.
SceneObject& AddNotice(const Image& card, const std::string& icon, std::string text) {
    Image& veil = kit::Backdrop(card, "ui/box");
    veil.color = {Vec3(kit::kNight), 0.6f};
    kit::Icon(veil, icon, {0, 50}, 190);
    kit::Label(veil, std::move(text), {0, -222}, 44, 390);
    return veil.Object();
}

} // namespace

void BuildUpgradePage(SceneObject& page, DashboardUI& dashboard) {
    auto& scroll = kit::Sheet(page, "UpgradeList").Add<ScrollView>();
    // Takes the page's size at this moment, so the page must have been sized before it is built.
    scroll.content = UiRect::Of(kit::Group(scroll, "Content", {}, UiRect::Of(page).Size()));
    kit::Heading(scroll.content, "Upgrade", {0, 680}, 620, "ui/ribbon_yellow");

    auto& list = page.Add<UpgradeScrollView>();
    list.UpgradeScrollPrefab = {"Ui/UpgradeCard"};
    list.AllBgSprite = CardBackgrounds();
    list.UpgradeScrollParent = kit::Group(scroll.content, "Cards", {0, -50}, {960, 1220});
    auto& grid = list.UpgradeScrollParent->Add<GridLayout>();
    grid.cellSize = kCardSize;
    grid.spacing = {50, 40};

    // These hang on the page and not on the scrolled content, so they stay in place while the
    // cards move beneath.
    dashboard.UpgradeTopFade = AddPageEdge(page, true, 220);
    dashboard.UpgradeBottomFade = AddPageEdge(page, false, 90);
}

void BuildUpgradeCard(SceneObject& root) {
    UiRect::Of(root).SetSize(kCardSize);
    auto& card = root.Add<UpgradeLevelupData>();
    Image& back = kit::Panel(root, "ui/card_blue", {}, kCardSize);
    card.UpgradeBgImg = back;
    card.ClickButton = kit::Tappable(back, "UpgradeCard", [&card] { card.OpenUpdatePopup(); });

    card.UpgradeImage = kit::Icon(back, "pictures/tavro_1", {0, 72}, 360);
    card.UpgradeImage_Object = card.UpgradeImage->Object();
    card.WeaponName = kit::Label(back, "", {0, -128}, 52, 390);

    // Groups the badge, bar and card icon, so that they can be switched together.
    card.WeaponData_Object = kit::Sheet(back, "Progress");
    card.levelText = kit::LevelBadge(card.WeaponData_Object, {-180, 250}, 124);
    const kit::Bar cards = kit::ProgressBar(card.WeaponData_Object, "green", {24, -220}, 330);
    card.UpgradeProgressBg = cards.track.Object();
    card.upgradeProgress = cards.slider;
    card.CardProgressText = cards.text;
    // The number of cards listed so far serves as this card's index: with three in the list, this
    // is the fourth card and takes entry 3. That holds only if each card is listed before the next
    // is built, and the level-up data needs an entry for every card.
    const size_t controller = UpgradeScrollView::instance->AllupgradeLevelup.size(); // Cards are made in order.
    kit::Icon(card.WeaponData_Object, DDOLData::instance->AllLevelUpData.at(controller)->CardImage.name, {-150, -218},
              104);

    card.Lock_Object = AddNotice(back, "icons/lock", "Win cards to unlock");
    card.ComminSoon_Object = AddNotice(back, "icons/hourglass", "Coming soon");
}

} // namespace TavroZumbit
