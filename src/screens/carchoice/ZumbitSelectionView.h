#pragma once

#include "foundation/objects/Singleton.h"
#include "platform/paint/Sprite.h"

namespace platform {
class Image;
class UiRect;
} // namespace platform

namespace TavroZumbit {

class ZumbitSelectionManager;

/// The choice of car before a level. It is not saved.
class ZumbitSelectionView final : public Singleton<ZumbitSelectionView> {
public:
    Template zumbitPrefab; ///< One car's card.
    Ref<SceneObject> selectionScrollParent;
    std::vector<Ref<ZumbitSelectionManager>> allZumbitCollection;
    std::vector<Sprite> AllZumbitBg; ///< Both by the level-up asset's own index.
    std::vector<Color> AllZumbitGlowColor;
    Ref<SceneObject> ZumbitSelectionCanvas;
    Ref<Image> ZumbitSelectionOverlay;
    Ref<UiRect> ZumbitSelectionScreen; ///< The panel that slides in.
    int ZumbitSelectionIndex = -1;     ///< The chosen controller.

    /// `action` runs when the panel has slid in, and `SelectoinCompleted` when the battle button has sent it off again.
    void ShowSwipeSelectionScreen(Action action, Action SelectoinCompleted);
    void HideSwipeSelectionScreen(Action action);
    void BattelButtonClick();
    /// Moves the glow to the chosen card.
    void SetGlowImage();

private:
    void OnFirstFrame() override;

    Action SelectionCompleted;
};

} // namespace TavroZumbit
