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
    Image& tile = kit::Picture(shelf, "ui/panel_cream", {0, 30}, {940, 1080});
    store.RewardAdForCoin_Object = tile.Object();
    Image& well = kit::Picture(tile, "ui/well_navy", {0, 200}, {820, 560});
    kit::Rays(well, {}, 540, Rgb(0xFFD86B, 0.7f));
    kit::Icon(well, "icons/coin_pile", {-250, -140}, 240);
    kit::Icon(well, "icons/coin_pile", {260, -150}, 210);
    kit::Panel(well, "icons/chest", {0, -10}, {468, 416}).Object().Add<DashboardImageClickAnim>();

    store.RewardAdForCoin_Text = kit::Paragraph(tile, "", {0, -180}, {820, 180});
    store.RewardAdForCoin_Text->fontSize = 68;
    Button& watch = kit::TextButton(tile, "Watch", {"green", "icons/video"}, {0, -385}, {});
    watch.Object().Get<BtnAnimation>().IgnoreConditions = true; // It has a punch of its own, on release.
    watch.onClick.Add(store, [&store, &watch] {
        PlayClickSound();
        AnimationController::Instance->NormalButtonClickAnim(watch);
        store.WatchAdBtnFromStore();
    });
}

} // namespace

void BuildStorePage(SceneObject& page, DashboardUI& dashboard) {
    constexpr float kDebugPanelRoom = 420;
    SceneObject& shelf = kit::Group(page, "Shelf");
    page.Add<Graphic>();
    auto& swipe = page.Add<MapSwipeController>();
    swipe.contentTransform = UiRect::Of(shelf);

    kit::Heading(shelf, "Store", {0, 680}, 620, "ui/ribbon_yellow");
    AddOffer(shelf, page.Add<StoreUIManager>());
    if (Use<GameOptions>().debug) {
        AddDebugPanel(shelf, {0, -770});
        swipe.maxY = kDebugPanelRoom;
    }

    dashboard.StoreTopFade = AddPageEdge(page, true, 220);
    dashboard.StoreTopFade1 = AddPageEdge(page, true, 160);
    dashboard.StoreTopFade2 = AddPageEdge(page, true, 100);
    dashboard.StoreBottomFade = AddPageEdge(page, false, 90);
}

} // namespace TavroZumbit
