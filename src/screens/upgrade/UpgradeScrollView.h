#pragma once

#include "foundation/objects/Singleton.h"
#include "platform/paint/Sprite.h"

namespace TavroZumbit {

class UpgradeLevelupData;

/// The upgrade page's list: a card for each controller.
class UpgradeScrollView final : public Singleton<UpgradeScrollView> {
public:
    Template UpgradeScrollPrefab;
    Ref<SceneObject> UpgradeScrollParent;
    std::vector<Ref<UpgradeLevelupData>> AllupgradeLevelup; ///< By controller.
    std::vector<Sprite> AllBgSprite;                        ///< By CardType.

private:
    void OnFirstFrame() override;
};

} // namespace TavroZumbit
