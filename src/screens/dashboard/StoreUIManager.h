#pragma once

#include "foundation/objects/Singleton.h"

namespace platform {
class Image;
class Text;
class UiRect;
} // namespace platform

namespace TavroZumbit {

/// The store page's offer of coins for watching an ad.
class StoreUIManager final : public Singleton<StoreUIManager> {
public:
    Ref<SceneObject> RewardAdForCoin_Object;
    Ref<Text> RewardAdForCoin_Text;
    Ref<SceneObject> ZumbitSelectionCanvas;
    Ref<Image> ZumbitSelectionOverlay;
    Ref<UiRect> ZumbitSelectionScreen;
    int ZumbitSelectionIndex = -1;

    void WatchAdBtnFromStore();
    void ShowSwipeSelectionScreen(const Action& /*action*/) {}
    void HideSwipeSelectionScreen(const Action& /*action*/) {}

private:
    void OnFirstFrame() override;
};

} // namespace TavroZumbit
