/*
 * Looks after one booster until it is taken. The first frame fixes its label and rest scale, a
 * change of value redraws text, tint and model, and taking it passes its data to the lead and to a
 * car that is not dead. Flags on the booster and on its group decide whether the effect runs; once
 * a group is found, the object is destroyed either way.
 */
#include "battle/boosters/BoosterController.h"

#include <fmt/format.h>

#include "battle/boosters/BoosterManager.h"
#include "battle/boosters/GunFireColorChangerMaster.h"
#include "battle/health/Flinch.h"
#include "battle/level/GamePlayManager.h"
#include "battle/units/CarController.h"
#include "battle/units/Player.h"
#include "foundation/StaticData.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/paint/SpriteRenderer.h"
#include "platform/paint/WorldText.h"

namespace TavroZumbit {
namespace {

// Both health types leave the switch for the shared return at the end. The views point at string
// literals, so BoosterName can keep one for good.
std::string_view LabelName(BoosterType type) {
    switch (type) {
        case BoosterType::PlayerHP:
        case BoosterType::CarHP: break;
        case BoosterType::Damage: return "Damage";
        case BoosterType::FireRate: return "Fire Rate";
        case BoosterType::FireSpeed: return "Fire Speed";
        case BoosterType::MagazineSize: return "Bullets";
        case BoosterType::Range: return "Range";
    }
    return "Health";
}

} // namespace

void BoosterController::OnFirstFrame() {
    if (ParticleSystem) {
        ParticleSystem->Play();
        ParticleColorChange = ParticleSystem->Object().Find<GunFireColorChangerMaster>();
    }
    // BoosterManager sets the scale after instantiating, so the rest scale for later pulses is
    // read here.
    NormalScale = Object().LocalScale();
    BoosterName = LabelName(boosterData.BoosterType);
    UpdateBoosterUI();
}

void BoosterController::UpdateBoosterUI() {
    const bool isNegative = boosterData.BoosterValue < 0;
    if (Boostertext) {
        Boostertext->Object().SetActive(boosterData.isShowText);
        // The sign is printed apart from the whole part, which is cut toward zero: -2.5 reads "-2"
        // and 0.5 reads "+0".
        Boostertext->text = fmt::format("{}{}\n<size=5>{}</size>", isNegative ? "-" : "+",
                                        std::abs(int(boosterData.BoosterValue)), BoosterName);
        Boostertext->style = isNegative ? TextMinusMaterial : TextPlusMaterial;
    }
    const Color tint = isNegative ? ImageColorMinus : ImageColorPlus;
    // With a plate set, ModelMeshRenderer must be set too and have at least one material.
    if (BgspriteRenderer) BgspriteRenderer->color = ModelMeshRenderer->materials.front().color = tint;
    if (ParticleColorChange) ParticleColorChange->ChangeColor(tint);
    // This method runs again on each change of value, so the check on ModelObject prevents a
    // second model.
    if (boosterData.ImageObject && !ModelObject) ModelObject = boosterData.ImageObject.Instantiate(Object());
}

// The sum may cross zero: -1 plus 2 gives 1, and the redraw then swaps the minus style and tint
// for the plus ones.
void BoosterController::AddDamageValue(float value) {
    boosterData.BoosterValue += value;
    UpdateBoosterUI();
    Pulse(TextScaleAnim, Object(), NormalScale, StaticData::boosterScaleValue);
}

void BoosterController::ApplyBooster() {
    if (ParticleSystem) ParticleSystem->Stop();
    auto* group = Object().Parent() ? Object().Parent()->Find<BoosterManager>() : nullptr;
    if (!group) return;
    // Both flags are set before the effect, so a second call cannot apply it again. A static
    // booster closes the whole group, while a loose one leaves its neighbours available.
    if (!isTrigger && !group->isTrigger) {
        isTrigger = true;
        if (boosterData.isStatic) group->isTrigger = true;
        if (GamePlayManager::instance->IsLeadAlive()) ApplyEffect();
    }
    Object().Destroy();
}

void BoosterController::ApplyEffect() const {
    const GamePlayManager& level = *GamePlayManager::instance;
    Player& lead = *level.characterController;
    CarController* car = level.carController && !level.carController->IsDead() ? level.carController.Get() : nullptr;
    // The changes are members of the shared base Controller, so one pointer serves both the lead
    // and the car.
    const auto changeGuns = [&](void (Controller::*change)(const BoosterData&)) {
        (lead.*change)(boosterData);
        if (car) (car->*change)(boosterData);
    };
    switch (boosterData.BoosterType) {
        case BoosterType::PlayerHP: lead.ChangePlayerHp(boosterData); break;
        case BoosterType::CarHP:
            if (car) car->ChangeCarHp(boosterData);
            break;
        case BoosterType::Damage: changeGuns(&Controller::ChangeGunDamage); break;
        case BoosterType::FireRate: changeGuns(&Controller::ChangeRecoilTime); break;
        case BoosterType::FireSpeed: changeGuns(&Controller::ChangeFireSpeed); break;
        case BoosterType::MagazineSize: changeGuns(&Controller::ChangeMagazineSize); break;
        case BoosterType::Range: changeGuns(&Controller::ChangeFireRange); break;
    }
    lead.AbilityGainAnimation(boosterData.BoosterValue < 1);
}

} // namespace TavroZumbit
