/*
 * Builds the cards on the first frame, holds the chosen index and slides the panel in and out. A
 * card and the view share that index: the card writes it and calls SetGlowImage, which compares
 * the cards with it. The action to run after the choice waits here until the battle button takes
 * it, and runs once the panel is gone.
 */
#include "screens/carchoice/ZumbitSelectionView.h"

#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "platform/ui/Ui.h"
#include "screens/carchoice/ZumbitSelectionManager.h"
#include "screens/upgrade/UpgradeLadder.h"

namespace TavroZumbit {
namespace {

constexpr float kHiddenY = -600;
constexpr float kDimAlpha = 0.4f;
constexpr float kGlowSeconds = 0.3f;

} // namespace

void ZumbitSelectionView::OnFirstFrame() {
    allZumbitCollection.clear();
    const auto& controllers = DDOLData::instance->AllLevelUpData;
    for (int i = 0; i < int(controllers.size()); ++i) {
        // Skipped entries still count in i, so a card's CurrentIndex is its place in
        // AllLevelUpData and can differ from its place in allZumbitCollection.
        if (IsTavro(*controllers[i])) continue;
        auto& card = zumbitPrefab.Instantiate(*selectionScrollParent).Get<ZumbitSelectionManager>();
        card.Initialized(i);
        allZumbitCollection.emplace_back(card);
    }
    // Set directly rather than through the card's click, so the opening choice does not rebuild
    // the level's car. The cards must exist by now for the glow to find its own.
    ZumbitSelectionIndex = int(ControllerName::Formula1);
    SetGlowImage();
}

void ZumbitSelectionView::SetGlowImage() {
    for (const Ref<ZumbitSelectionManager>& card : allZumbitCollection) {
        SceneObject& glow = card->BGImageSeleted->Object();
        tween::KillAll(glow); // A glow on its way out must not hide itself after being chosen again.
        if (card->CurrentIndex == ZumbitSelectionIndex) {
            glow.SetActive(true);
            tween::Scale(glow, 1, kGlowSeconds);
        } else if (glow.IsActiveSelf()) {
            // A glow that is already off is left alone; one that is showing shrinks to 0 before it
            // is switched off, and grows from there when chosen again.
            tween::Scale(glow, 0, kGlowSeconds).Then([&glow] { glow.SetActive(false); });
        }
    }
}

void ZumbitSelectionView::ShowSwipeSelectionScreen(Action action, Action SelectoinCompleted) {
    SelectionCompleted = std::move(SelectoinCompleted);
    ZumbitSelectionCanvas->SetActive(true);
    // The overlay and panel are put at their starting values first, so opening does not depend on
    // where the last closing left them.
    ZumbitSelectionOverlay->SetAlpha(0);
    tween::Fade(*ZumbitSelectionOverlay, kDimAlpha, StaticData::PopupShowTime);
    tween::AnchoredMoveY(ZumbitSelectionScreen->SetAnchoredY(kHiddenY), 0, StaticData::PopupShowTime)
        .Then(std::move(action));
}

void ZumbitSelectionView::HideSwipeSelectionScreen(Action action) {
    tween::AnchoredMoveY(ZumbitSelectionScreen->SetAnchoredY(0), kHiddenY, StaticData::PopupShowTime);
    // The fade lasts as long as the slide, so the canvas is switched off when the panel is out,
    // and the action follows that.
    tween::Fade(*ZumbitSelectionOverlay, 0, StaticData::PopupShowTime).Then([this, action] {
        ZumbitSelectionCanvas->SetActive(false);
        Run(action);
    });
}

void ZumbitSelectionView::BattelButtonClick() {
    // A second tap while the panel slides out must not start the level twice.
    if (SelectionCompleted) HideSwipeSelectionScreen(std::exchange(SelectionCompleted, {}));
}

} // namespace TavroZumbit
