/*
 * Plays a coin's show in two stages: a hop with an endless spin, then a flight to whatever the
 * level reports as its front. The end of the hop starts the flight, which is moved frame by frame.
 * On arrival the collect effect plays, the level's coin count rises and the coin's object is
 * destroyed.
 */
#include "battle/level/EnemyKillCoin.h"

#include "battle/level/GamePlayManager.h"
#include "foundation/StaticData.h"
#include "platform/tween/Tween.h"

namespace TavroZumbit {
namespace {

constexpr float kHopHeight = 3;
constexpr float kHopSeconds = 0.5f;
constexpr float kSpinSeconds = 0.2f;
/// It lands this far ahead of the heroes.
constexpr float kLandingLead = 2;

} // namespace

void EnemyKillCoin::StartCoinAnimation() {
    // The jump's target is the coin's own position, so it comes down where it started.
    tween::Jump(*coinTransform, coinTransform->Position(), kHopHeight, kHopSeconds).Then([this] {
        StartRoutine(Fly());
    });
    tween::Rotate(*coinTransform, StaticData::CoinRotatePos, kSpinSeconds)
        .Unscaled()
        .Loops(Tween::kForever)
        .Ease(Ease::InOutBack);
}

Routine EnemyKillCoin::Fly() {
    constexpr float kSeconds = StaticData::ObstacleBoosterReachTime;
    tween::PunchScale(Object(), Vec3(StaticData::CoinScaleMulti), kSeconds, 1, 1);
    GamePlayManager& level = *GamePlayManager::instance;
    // The fraction given to the curve starts at 0 and stays below 1, because the loop ends once
    // elapsedTime reaches kSeconds.
    while (elapsedTime < kSeconds) {
        // The curve starts anew on every frame, so the coin homes in on heroes who keep running.
        const Vec3 target = level.Front().Position();
        const Vec3 here = Object().Position();
        const Vec3 mid = (target + here) / 2.0f + kUp * StaticData::CoinJumpHeight;
        const Vec3 end = target + kForward * kLandingLead;
        Object().SetPosition(StaticData::CalculateParabolicPosition(here, mid, end, elapsedTime / kSeconds));
        elapsedTime += GameClock().delta;
        co_await NextFrame{};
    }
    level.TavroCoinCollectAnimPlay();
    ++level.CollectedCoinCount;
    Object().Destroy();
}

} // namespace TavroZumbit
