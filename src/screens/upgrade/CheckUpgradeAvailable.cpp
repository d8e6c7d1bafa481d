// The registry's scan for something to buy, which lives here beside the rules it applies.

#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "screens/upgrade/UpgradeLadder.h"

namespace TavroZumbit {

int DDOLData::CheckUpgradeAvailable() {
    AvailebleUpgrade.clear();
    const int coins = StaticData::playerData.TotalCoins;
    for (int i = 0; i < int(AllLevelUpData.size()); ++i) {
        const UpgradeData progress = ProgressOf(i);
        if (progress.isUnavailable || progress.isLock) continue;
        const UpgradeLadder ladder(*AllLevelUpData[i], progress);
        const auto& levels = AllLevelUpData[i]->eachGunBehaviour;
        SelectedLevelIndex = ladder.level;

        if (ladder.Next() == UpgradeLadder::Offer::LevelUp) {
            const GunsBehavious& next = *levels[ladder.nextLevel];
            if (coins >= next.LevelupCoinValue && progress.TotalCard >= next.LevelupCardValue) {
                AvailebleUpgrade.emplace_back(i, true);
            }
        } else if (ladder.Next() == UpgradeLadder::Offer::Upgrade) {
            // A step that would take the very last coin can be bought, but is not suggested.
            if (coins > levels[SelectedLevelIndex]->UpgradeData[ladder.nextStep]->totalCoinAmt) {
                AvailebleUpgrade.emplace_back(i, false);
            }
        }
    }
    return AvailebleUpgrade.empty() ? -1 : AvailebleUpgrade.front().first;
}

} // namespace TavroZumbit
