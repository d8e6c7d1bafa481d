#pragma once

#include "foundation/model/UpgradeData.h"
#include "foundation/model/WeaponRecords.h"
#include "foundation/objects/Singleton.h"

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform

namespace TavroZumbit {

/// One car's card in the car choice.
class ZumbitSelectionManager final : public Singleton<ZumbitSelectionManager> {
public:
    int CurrentIndex = 0; ///< The car's controller.
    Ref<Image> BGImage;
    Ref<Image> BGImageSeleted; ///< The glow of the chosen card.
    Ref<Text> WeaponName;
    Ref<Text> CurrentLevel;
    Ref<Image> ZumbitImage;
    Ref<SceneObject> LockObject;
    Ref<SceneObject> UnavailableObject;
    Ref<SceneObject> RangBG; ///< Shown only for a car that can be chosen.
    Ref<Button> ClickButton;

    /// Binds the card to a controller, after which its button is named.
    void Initialized(int index);
    void updateUI();
    /// Rebuilds the level's car and arms it as this one.
    void OnButtonClickZumbit();

private:
    Asset<LevelUpScriptable> levelUpScriptableData;
    UpgradeData upgradeData;
};

} // namespace TavroZumbit
