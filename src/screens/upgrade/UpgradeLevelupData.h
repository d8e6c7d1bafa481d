#pragma once

#include "foundation/model/UpgradeData.h"
#include "foundation/model/WeaponRecords.h"
#include "foundation/objects/Singleton.h"

namespace platform {
class Button;
class Image;
class Slider;
class Text;
class UiRect;
} // namespace platform

namespace TavroZumbit {

/// One controller's card in the upgrade list.
class UpgradeLevelupData final : public Singleton<UpgradeLevelupData> {
public:
    Ref<Image> UpgradeBgImg;
    Ref<Text> levelText;
    Ref<Text> CardProgressText;
    Ref<Text> WeaponName;
    Ref<SceneObject> UpgradeProgressBg;
    Ref<Slider> upgradeProgress; ///< Cards toward the next level.
    Ref<Image> UpgradeImage;     ///< The next level's picture.
    int index = 0;               ///< The controller.
    int nextIndex = 0;           ///< Its next level.
    Asset<LevelUpScriptable> levelUpScriptableData;
    UpgradeData CurrentUpgradeData;
    Ref<SceneObject> WeaponData_Object; ///< Hidden for a locked controller.
    Ref<SceneObject> Lock_Object;
    Ref<SceneObject> ComminSoon_Object;
    Ref<SceneObject> UpgradeImage_Object; ///< Hidden for an unavailable one.
    Ref<Button> ClickButton;

    /// Binds the card to a controller, after which its button is named.
    void Initialized(int i);
    void updateUI(bool isAnim);
    void OpenUpdatePopup();

private:
    void OnFirstFrame() override;

    Ref<UiRect> LocalRectTransform;
};

} // namespace TavroZumbit
