// The dashboard's counters, and the coins that fly to them.

#include "foundation/StaticData.h"
#include "foundation/state/ScoreHandles.h"
#include "foundation/utility/InterfaceData.h"
#include "platform/ui/Ui.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/input/InputController.h"

namespace TavroZumbit {
namespace {

// Also the wait in CoinAnimation after the credit, so input returns about when the counter has
// finished.
constexpr float kCountSeconds = 1;
// Slightly ahead of the first coin, which reaches the counter after 0.8 seconds.
constexpr float kCreditAfterSeconds = 0.7f;
constexpr float kCoinIntervalSeconds = 0.05f;

} // namespace

void DashboardUI::ScoreUpdated(int CoinCount, int GemsCount) {
    CountTo(TotalCoins, *CoinText, CoinCount);
    CountTo(TotalGems, *GemsText, GemsCount);
}

// The shown value is rewritten at each step, so a later count starts from the number on display
// and not from the last total. The label and the number are held by reference and must outlive the
// tween.
void DashboardUI::CountTo(int& shown, Text& label, int total) {
    const auto show = [&shown, &label](int value) {
        shown = value;
        InterfaceData::SetTexts(label, StaticData::FormatNum(value));
    };
    tween::Between(*this, shown, total, kCountSeconds, show).Ease(Ease::InSine);
}

void DashboardUI::CoinCollectAnimation(int Amount) {
    CoinAnimationParent->SetActive(true);
    StartRoutine(CoinAnimation(Amount));
}

// Takes 1.7 seconds in all. With ten coins the last starts at 0.45 and has faded by 1.3, so it is
// gone before input returns; a longer list needs the same sum.
Routine DashboardUI::CoinAnimation(int amount) {
    LockInput();
    CoinAddAnimation();
    co_await Seconds{kCreditAfterSeconds};
    // The saved total is raised first, because the update passes on the new total for the counter
    // to run to.
    StaticData::playerData.TotalCoins += amount;
    ScoreHandles::instance->ScoreUpdate(StaticData::playerData.TotalCoins, StaticData::playerData.TotalGems);
    co_await Seconds{kCountSeconds};
    CoinAnimationParent->SetActive(false);
    InputController::Instance->EnableInput();
}

// Must run once, before the first flight moves a coin; it appends in the order of CoinList, which
// ResetCoin and CoinAddAnimation index alongside it.
void DashboardUI::SetStartingPosition_Coin() {
    for (const Ref<SceneObject>& coin : CoinList) InitialPosition.push_back(coin->LocalPosition());
}

void DashboardUI::ResetCoin() {
    for (size_t i = 0; i < CoinList.size(); ++i) {
        // White restores the opacity that the last flight faded to 0.
        CoinList[i]->SetLocalPosition(InitialPosition[i]).SetLocalScale(0).Get<Image>().color = kWhite;
    }
}

void DashboardUI::CoinAddAnimation() {
    ResetCoin();
    for (size_t i = 0; i < CoinList.size(); ++i) {
        SceneObject& coin = *CoinList[i];
        coin.SetParent(CoinAnimationParent.Get());
        // The position is local, so it is set again now that the coin is back from under
        // CoinEndPosition, where its last flight left it.
        Animation(coin.SetLocalPosition(InitialPosition[i]), kCoinIntervalSeconds * float(i));
    }
}

// Counted from the delay, the coin pops up from 0 to 0.2 seconds, flies from 0.4 to 0.8 and fades
// from 0.75 to 0.85, so the fade begins just before it lands.
void DashboardUI::Animation(SceneObject& coin, float delay) {
    tween::Scale(coin, 0.8f, 0.2f).Delay(delay).Ease(Ease::OutBack).OnStart([this, &coin] {
        // Under this parent the flight's target of zero is the counter's end point.
        coin.SetParent(CoinEndPosition.Get());
        coin.SetActive(true);
    });
    tween::AnchoredMove(UiRect::Of(coin), {}, 0.4f).Delay(delay + 0.4f).Ease(Ease::Flash);
    tween::Fade(coin.Get<Image>(), 0, 0.1f).Delay(delay + 0.75f).Then([&coin] { coin.SetActive(false); });
}

} // namespace TavroZumbit
