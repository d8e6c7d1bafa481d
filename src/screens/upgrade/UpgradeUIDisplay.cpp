// What the upgrade popup shows, at once or as the change that a purchase made.

#include <fmt/core.h>

#include "foundation/StaticData.h"
#include "foundation/utility/CutLines.h"
#include "foundation/utility/InterfaceData.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/ui/Ui.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/input/InputController.h"
#include "screens/upgrade/UpgradeUI.h"

namespace TavroZumbit {
namespace {

// A swap shrinks one thing and then grows another, so its two halves last as long as one slide of
// a bar.
constexpr float kHalfSeconds = StaticData::UpgradeAnimTime / 2;
constexpr float kCountSeconds = 1;
constexpr float kHopSeconds = 0.3f;
constexpr float kHopHeight = 50;
const Vec2 kHopLanding{150, 0}; ///< From the value's label.

std::string WithIcon(int number) {
    return "<sprite=0> " + StaticData::FormatNum(number);
}

/// A bar only ever slides upward.
void ShowBar(Slider& bar, int value, int maximum, bool isAnim) {
    bar.SetMaxValue(float(maximum));
    // Only the bar is clamped: 12 cards of 10 fill it completely, while the text beside it still
    // reads 12/10.
    const auto target = float(Clamp(value, 0, maximum));
    // Going from step 2 to 3 slides, but a level-up from step 4 back to 0 is set at once, as is a
    // card bar that drops when cards are spent.
    const bool slides = isAnim && bar.Value() < target;
    // Ends an older slide first, or it would go on writing its own values over the new one.
    tween::CompleteAll(bar);
    if (slides) {
        tween::SliderValue(bar, target, StaticData::UpgradeAnimTime);
    } else {
        bar.SetValue(target);
    }
}

void CountGain(Text& label, int gain, const std::string& finalText, const Action& finished) {
    const auto finish = [&label, finalText, finished] {
        label.text = finalText;
        Run(finished);
    };
    // With nothing to count, the finish still has to run, because for the health it leads to
    // FinishShowing, which unlocks input.
    if (gain <= 0) return finish();
    const auto show = [&label](int value) { label.text = "+" + StaticData::FormatNum(value); };
    tween::Between(label, 0, gain, kCountSeconds, show).Ease(Ease::InSine).Unscaled().Then(finish);
}

} // namespace

// The references lead into the popup's own members, so a gain stored through one Stat is there for
// the next: ShowStats writes nextProgress, and AnimateStat reads it through a Stat made later.
UpgradeUI::Stat UpgradeUI::Attack() {
    return {*CurrentWeaponAttack, *CurrentWeaponAttackPlus, *AttackGlow, &UpgradeDataScriptable::totalAttack,
            nextProgress,         nextProgressString};
}

UpgradeUI::Stat UpgradeUI::Health() {
    return {*CurrentWeaponHealth, *CurrentWeaponHealthPlus, *HealthGlow, &UpgradeDataScriptable::totalHealth,
            nextHealth,           nextHealthString};
}

void UpgradeUI::ShowCards(bool isAnim) {
    const int needed = NextGunBehaviour->LevelupCardValue;
    UpgradeLevel->text = fmt::format("{0}", SelectedLevelIndex + 1);
    CardProgressText->text = fmt::format("{0}/{1}", CurrentUpgradeData.TotalCard, needed);
    ShowBar(*CardProgressSlider, CurrentUpgradeData.TotalCard, needed, isAnim);
}

void UpgradeUI::ShowPicture(bool swap) {
    WeaponName->text = CurrentLevelUpgradeScriptable->LevelupName;
    const auto showWeapon = [this] { WeaponImage->sprite = CurrentGunBehaviour->PopupUpgradeImageSprite; };
    if (swap) {
        // The sprite changes while the picture is at a third of its size, between the shrinking
        // and the growing, so that the change is less abrupt.
        tween::Scale(WeaponImage->Object(), 1.0f / 3, kHalfSeconds).Ease(Ease::InBack).Then([=, this] {
            showWeapon();
            tween::Scale(WeaponImage->Object(), 1, kHalfSeconds).Ease(Ease::OutBack);
        });
    } else {
        showWeapon();
    }

    CardImage->ShowAtNativeSize(CurrentLevelUpgradeScriptable->CardImage);
    TavroBackGlow->SetActive(IsTavro(*CurrentLevelUpgradeScriptable));
    CarRingImage->SetActive(!IsTavro(*CurrentLevelUpgradeScriptable));
}

void UpgradeUI::ShowStats(bool isAnim, bool isLevelUp) {
    const UpgradeDataScriptable& now = Step(CurrentProgress);
    // At a level's last step the gain is measured against the next level's first step: from 120 to
    // 150 it reads +30. With nothing left to buy, both sides are the same step, so the gain is 0
    // and its text empty.
    const UpgradeDataScriptable& next =
        offer == Offer::LevelUp ? *NextGunBehaviour->UpgradeData.front() : Step(upgradeNextProgress);
    for (const Stat& stat : {Attack(), Health()}) {
        stat.gain = next.*stat.amount - now.*stat.amount;
        stat.gainText = stat.gain >= 1 ? "+" + std::to_string(stat.gain) : "";
        // For an animation only the gains are stored here. The labels keep what they showed before
        // the purchase, since AnimateStat lets the old gain hop before it replaces either text.
        if (isAnim) continue;
        stat.glow.SetActive(false);
        stat.value.text = fmt::format("<sprite=0> {0}", now.*stat.amount);
        stat.plus.text = stat.gainText;
    }
    if (!isAnim) return FinishShowing();
    StartAttackHealthAnim(isLevelUp, [this] {
        UpgradeAnim->Play();
        FinishShowing();
    });
}

void UpgradeUI::StartAttackHealthAnim(bool isLevelUp, Action action) {
    const auto showGlows = [this] {
        AttackGlow->SetActive(true);
        HealthGlow->SetActive(true);
    };
    // Both stats start together, but only the health carries the closing action, so it runs once.
    // At normal time scale that is about 2.3 seconds after the start: 0.3 for the hop, 1 for the
    // value and 1 for the next gain, or 1.3 when the health has no further gain. A level-up passes
    // no glow action.
    AnimateStat(Attack(), isLevelUp ? Action{} : showGlows, {});
    AnimateStat(Health(), {}, std::move(action));
}

/// The gain hops onto the value, the value counts up, and then the next gain does.
void UpgradeUI::AnimateStat(Stat stat, Action landed, Action finished) {
    // ReadProgress has already moved on to the bought step, so step 3 counts up from step 2. After
    // a level-up the step is 0, and both ends are the new level's first figure.
    const int from = Step(std::max(CurrentProgress - 1, 0)).*stat.amount;
    const int to = Step(CurrentProgress).*stat.amount;
    UiRect& plus = stat.plus.GetRect();
    tween::CompleteAll(plus.Object()); // Or a hop under way would pass for the label's home.
    const Vec2 home = plus.AnchoredPosition();
    stat.glow.SetLocalPosition({from < 100 ? -40 : -20, 0, 0});

    const Vec2 landing = stat.value.GetRect().AnchoredPosition() + kHopLanding;
    tween::AnchoredJump(plus, landing, kHopHeight, kHopSeconds).Unscaled().Then([=, &plus] {
        Run(landed);
        // Emptied before it goes home, so that the old gain does not reappear there while the
        // value is still counting.
        stat.plus.text.clear();
        plus.SetAnchoredPosition(home);
        const auto show = [stat](int value) { InterfaceData::SetTexts(stat.value, WithIcon(value)); };
        // The captured Stat is a copy, but its members are references to the popup's labels and
        // gains, so the later stages still act on the real ones.
        tween::Between(stat.value, from, to, kCountSeconds, show).Ease(Ease::InSine).Then([stat, finished] {
            CountGain(stat.plus, stat.gain, stat.gainText, finished);
        });
    });
}

void UpgradeUI::FinishShowing() {
    InputController::Instance->EnableInput();
    // The callback is taken out before it runs, so it runs once and may set a new one for the next
    // showing. Input is enabled before it, so a callback that locks input is not overruled here.
    Run(std::exchange(DashboardUI::instance->UpgradeCallback, {}));
    UpgradeProgressImage->sprite = IsTavro(*CurrentLevelUpgradeScriptable) ? TavroUpgradeImg : ZumbitUpgradeImg;
}

void UpgradeUI::ShowSteps(bool isAnim) {
    // Step 0 is where a level starts, so five entries make four purchases, shown from 0/4 to 4/4,
    // and the bar and its cut lines use the same 4.
    UpgradeProgress_Text->text = fmt::format("{0}/{1}", CurrentProgress, LastStep());
    ShowBar(*UpgradeProgressSlider, CurrentProgress, LastStep(), isAnim);
    SetCutLineofProgress();
}

void UpgradeUI::SetCutLineofProgress() {
    MatchCutLines(AllCutLine, LastStep(), CutLinePrefab, *CutLineParent);
}

void UpgradeUI::ShowButtons(bool isAnim) {
    if (isFullyComplete) {
        // Hides both buttons together. OpenUpgradePopup turns the holder on again at each opening,
        // so this does not carry over to another controller.
        ButtonMainBG->SetActive(false);
    } else if (offer == Offer::LevelUp) {
        SwapButtons(LevelupButton->Object(), UpgradeButton->Object(), isAnim);
        LevelupValueText->text = WithIcon(NextGunBehaviour->LevelupCoinValue);
        LevelupButton->interactable = true;
    } else {
        SwapButtons(UpgradeButton->Object(), LevelupButton->Object(), isAnim);
        UpgradeValueText->text = WithIcon(Step(upgradeNextProgress).totalCoinAmt);
        UpgradeButton->interactable = true;
    }
    UpgradeButtonImg->sprite = UpgradeButton->interactable ? UpgradeButtonEnable : UpgradeButtonDisable;
    // Without the cards it only looks disabled, so that a press can say why.
    LevelupButtonImg->sprite = HasLevelupCards() ? LevelupButtonEnable : UpgradeButtonDisable;
}

void UpgradeUI::SwapButtons(SceneObject& shown, SceneObject& hidden, bool isAnim) {
    // Ends a swap still under way, whose last act would otherwise hide a button that this one may
    // be showing.
    buttonSwap.Complete();
    shown.SetActive(true);
    if (!isAnim) {
        shown.SetLocalScale(1);
        return hidden.SetLocalScale(0).SetActive(false);
    }
    // After an ordinary step the hidden button is already at scale 0 and the shown one at 1, so
    // the sequence changes nothing visible. Only a change of offer makes it a real swap.
    const Tween shrink =
        tween::Scale(hidden, 0, kHalfSeconds).Ease(Ease::InBack).Then([&hidden] { hidden.SetActive(false); });
    buttonSwap = tween::Sequence(*this).Append(shrink).Append(tween::Scale(shown, 1, kHalfSeconds).Ease(Ease::OutBack));
}

} // namespace TavroZumbit
