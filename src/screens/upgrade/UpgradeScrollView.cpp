/*
 * Builds the cards in the order of AllLevelUpData, so that a controller's index also finds its
 * card, which UpgradeUI relies on to redraw one after a purchase.
 */
#include "screens/upgrade/UpgradeScrollView.h"

#include "foundation/data/DDOLData.h"
#include "screens/upgrade/UpgradeLevelupData.h"

namespace TavroZumbit {

void UpgradeScrollView::OnFirstFrame() {
    AllupgradeLevelup.clear();
    for (int i = 0; i < int(DDOLData::instance->AllLevelUpData.size()); ++i) {
        auto& card = UpgradeScrollPrefab.Instantiate(*UpgradeScrollParent).Get<UpgradeLevelupData>();
        card.Initialized(i);
        AllupgradeLevelup.emplace_back(card);
    }
}

} // namespace TavroZumbit
