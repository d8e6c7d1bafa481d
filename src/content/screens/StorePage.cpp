/*
 * Builds the store page: a shelf with a heading and the offer of coins for watching an ad. The
 * page carries the swipe controller, which moves the shelf, while the soft edges hang on the page
 * itself and stay put. A tap on Watch plays the sound and the button's animation, then goes to
 * StoreUIManager.
 */
#include "content/GameOptions.h"
#include "content/kit/Kit.h"
#include "content/screens/PageEdges.h"
#include "content/screens/ScreenPieces.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/dashboard/MapSwipeController.h"
#include "screens/dashboard/StoreUIManager.h"
#include "screens/feedback/AnimationController.h"
#include "screens/feedback/ButtonFeedback.h"

namespace TavroZumbit {
namespace {

void AddOffer(SceneObject& shelf, StoreUIManager& store) {
    Image& tile = kit::Picture(shelf, "ui/panel_cream", {0, -50}, {940, 1180});
    // Refers to the whole tile, so switching this object shows or hides the complete offer.
    store.RewardAdForCoin_Object = tile.Object();
    Image& well = kit::Picture(tile, "ui/card_violet", {0, 205}, {820, 660});
    kit::Rays(well, {0, 55}, 520, Rgb(0xFFF3C8));
    kit::Icon(well, "icons/coin_pile", {-255, -85}, 240);
    kit::Icon(well, "icons/coin_pile", {265, -95}, 210);
    kit::Panel(well, "icons/chest", {0, 50}, {468, 416}).Object().Add<DashboardImageClickAnim>();

    kit::Label(well, "Free coins", {0, -254}, 64, 700);
    store.RewardAdForCoin_Text = kit::Paragraph(tile, "", {0, -230}, {820, 180});
    store.RewardAdForCoin_Text->fontSize = 68;
    // Made without an action, because the action needs the button itself, which exists only after
    // this call.
    Button& watch = kit::TextButton(tile, "Watch", {"green", "icons/video"}, {0, -430}, {});
    watch.Object().Get<BtnAnimation>().IgnoreConditions = true; // It has a punch of its own, on release.
    watch.onClick.Add(store, [&store, &watch] {
        PlayClickSound();
        AnimationController::Instance->NormalButtonClickAnim(watch);
        store.WatchAdBtnFromStore();
    });
}

} // namespace

void BuildStorePage(SceneObject& page, DashboardUI& dashboard) {
    constexpr float kDebugPanelRoom = 400;
    SceneObject& shelf = kit::Group(page, "Shelf");
    // Gives the page a surface to hit, so that a swipe can also start beside the tile.
    page.Add<Graphic>();
    auto& swipe = page.Add<MapSwipeController>();
    swipe.contentTransform = UiRect::Of(shelf);

    kit::Heading(shelf, "Store", {0, 680}, 620, "ui/ribbon_yellow");
    AddOffer(shelf, page.Add<StoreUIManager>());
    if (Use<GameOptions>().debug) {
        AddDebugPanel(shelf, {0, -870});
        // The debug panel is centred at -870, below the footer's edge at -760. Raising the shelf
        // by 400 brings it to -470.
        swipe.maxY = kDebugPanelRoom;
    }

    // The three top edges overlap and all end at 960: their middles are at 850, 880 and 910. Once
    // visible, they cover the topmost strip three times and the lowest only once.
    dashboard.StoreTopFade = AddPageEdge(page, true, 220);
    dashboard.StoreTopFade1 = AddPageEdge(page, true, 160);
    dashboard.StoreTopFade2 = AddPageEdge(page, true, 100);
    dashboard.StoreBottomFade = AddPageEdge(page, false, 90);
}

} // namespace TavroZumbit
