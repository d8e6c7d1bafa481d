/*
 * Labels the store's offer with the coin amount from the cloud's store data, and requests the
 * rewarded ad when the offer is taken.
 */
#include "screens/dashboard/StoreUIManager.h"

#include <fmt/core.h>

#include "platform/ui/Text.h"
#include "services/ads/RewardManager.h"
#include "services/analytics/AnalyticManager.h"
#include "services/cloud/SkyraManager.h"

namespace TavroZumbit {

void StoreUIManager::OnFirstFrame() {
    const int coins = SkyraManager::Instance->Skyra_StoreData.WatchAdCoinAmount;
    RewardAdForCoin_Text->text = fmt::format("Watch AD to \n Get {0} Coins.", coins);
}

void StoreUIManager::WatchAdBtnFromStore() {
    AnalyticManager::AnalyticEvent("store_ad_watch");
    // Set before the ad is requested, so the pending reward is already known as the store's.
    RewardManager::instance->rewardType = RewardType::StoreCoinReward;
    RewardManager::instance->CallRewardAd();
}

} // namespace TavroZumbit
