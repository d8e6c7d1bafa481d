/*
 * Picks and buys upgrades for the bot by tapping through the upgrade page as a player would.
 * Prices and progress are read from the game's own data, not from the screen, and the cheapest
 * offer that the coins cover is taken. Each round looks at that data afresh, because the purchase
 * before changed both coins and progress.
 */
#include "playtest/bot/Shopping.h"

#include <fmt/format.h>

#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "playtest/Driver.h"
#include "screens/upgrade/UpgradeLadder.h"

namespace playtest {

using namespace TavroZumbit;

namespace {

constexpr int kTavro = int(ControllerName::Tavro);
constexpr int kFirstCar = int(ControllerName::Formula1);
/// Long enough for a page or popup to have slid into place.
constexpr float kSlideSeconds = 0.6f;

struct Purchase {
    int controller;
    const char* button;
    int price;
};

bool IsUnlocked(int controller) {
    return !DDOLData::instance->ProgressOf(controller).isLock;
}

/// What coins alone can buy next.
std::optional<Purchase> OfferFor(int controller) {
    const LevelUpScriptable& asset = *DDOLData::instance->AllLevelUpData[controller];
    const UpgradeData progress = DDOLData::instance->ProgressOf(controller);
    const UpgradeLadder ladder(asset, progress);
    // An upgrade costs coins alone, so it is offered without a look at the cards.
    if (ladder.Next() == UpgradeLadder::Offer::Upgrade) {
        const auto& steps = asset.eachGunBehaviour[ladder.level]->UpgradeData;
        return Purchase{controller, "UpgradePopup/Upgrade", steps[ladder.nextStep]->totalCoinAmt};
    }
    const GunsBehavious& next = *asset.eachGunBehaviour[ladder.nextLevel];
    // A level-up also needs cards, which coins cannot buy: with 3 cards where 5 are asked there is
    // no offer.
    if (ladder.Next() == UpgradeLadder::Offer::Nothing || progress.TotalCard < next.LevelupCardValue) return {};
    return Purchase{controller, "UpgradePopup/Level Up", next.LevelupCoinValue};
}

std::optional<Purchase> NextPurchase(int favouriteCar) {
    // Counts down to the nearest unlocked controller, so favouriteCar itself may still be locked.
    int car = favouriteCar;
    while (!IsUnlocked(car)) --car;
    std::optional<Purchase> cheapest;
    for (const int controller : {kTavro, car}) {
        const auto offer = OfferFor(controller);
        if (!offer || offer->price > StaticData::playerData.TotalCoins) continue;
        // On equal prices the first offer stands, and that is Tavro's.
        if (!cheapest || offer->price < cheapest->price) cheapest = offer;
    }
    return cheapest;
}

void TapAndWait(Driver& driver, const std::string& name) {
    driver.TapWhenReady(name);
    driver.Wait(kSlideSeconds);
}

} // namespace

void SpendCoins(Driver& driver, int favouriteCar) {
    // With nothing to buy, the bot does not leave the page it is on.
    if (!NextPurchase(favouriteCar)) return;
    TapAndWait(driver, "UpgradeTab");
    while (const auto purchase = NextPurchase(favouriteCar)) {
        const int coins = StaticData::playerData.TotalCoins;
        TapAndWait(driver, fmt::format("UpgradeCard{}", purchase->controller));
        TapAndWait(driver, purchase->button);
        // A tap that bought nothing would bring the same offer round again without end, so a wrong
        // balance stops the run.
        if (StaticData::playerData.TotalCoins != coins - purchase->price) {
            throw StepFailed(fmt::format("{} did not cost the {} coins it asks", purchase->button, purchase->price));
        }
        TapAndWait(driver, "UpgradeClose");
    }
    TapAndWait(driver, "HomeTab");
}

int AttackOf(int controller) {
    const UpgradeData progress = DDOLData::instance->ProgressOf(controller);
    const auto& weapon = DDOLData::instance->AllLevelUpData[controller]->eachGunBehaviour[progress.CurrentLevelIndex];
    return weapon->UpgradeData[progress.CurrentProgressIndex]->totalAttack;
}

int StrongestCar(int favouriteCar) {
    int strongest = kFirstCar;
    for (int car = kFirstCar + 1; car <= favouriteCar; ++car) {
        // An equal attack goes to the later car: 10, 12, 12 gives the third.
        if (IsUnlocked(car) && AttackOf(car) >= AttackOf(strongest)) strongest = car;
    }
    return strongest;
}

} // namespace playtest
