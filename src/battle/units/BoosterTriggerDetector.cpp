/*
 * Reacts to what the group's trigger volume touches and keeps that volume fitted to the units in
 * it. A starting trigger makes its segment the current one, rebinds the segment's record, switches
 * the game mode and refits the volume. A booster trigger is passed on to the booster or booster
 * row found on it. The collider and the navigation obstacle share one size and centre.
 */
#include "battle/units/BoosterTriggerDetector.h"

#include "battle/boosters/BoosterController.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/level/GamePlayManager.h"
#include "battle/road/SegmentData.h"
#include "battle/units/CarController.h"
#include "foundation/utility/LogData.h"
#include "platform/navigation/NavObstacle.h"

namespace TavroZumbit {
namespace {

const Vec3 kPairSize{6, 8, 6};
const Vec3 kPairCenter{1, 4, 0};
const Vec3 kCarSize{4, 8, 4};
const Vec3 kLeadSize{2.4f, 8, 2.4f};
/// The car stands this far right of the root, and the lead as far left.
constexpr float kLoneUnitX = 1.75f;

} // namespace

void BoosterTriggerDetector::SetColliderSize(bool isFromDead) {
    const GamePlayManager& level = *GamePlayManager::instance;
    // The pair's volume needs both units and an active car. Otherwise the first unit in the list
    // decides, and with no units left the last fit stays.
    if (level.OwnPlayerData.size() == 2 && level.carController->Object().IsActive()) {
        size = kPairSize;
        center = kPairCenter;
    } else if (!level.OwnPlayerData.empty()) {
        const Controller& first = *level.OwnPlayerData.front();
        const bool isCar = &first == level.carController.Get();
        const float side = isCar ? kLoneUnitX : -kLoneUnitX;
        size = isCar ? kCarSize : kLeadSize;
        // Half the height puts the volume's bottom at 0. A lone car is centred at x 1.75 and a
        // lone lead at -1.75 if `isFromDead` is set, otherwise at 0.
        center = {isFromDead ? side : 0, size.y / 2, first.Object().LocalPosition().z};
    }
    BoxCollider->size = mNavMeshObstacle->size = size;
    BoxCollider->center = mNavMeshObstacle->center = center;
    LeftRightObjectBoundry->SetActive(level.m_CurrentSagmentData.gameModeType == GameModeType::LefRightMovement);
}

void BoosterTriggerDetector::OnTriggerEnter(Collider& other) {
    const auto layer = AllLayers(other.Object().layer);
    if (layer == AllLayers::StartingTrigger) EnterSegment(other.Object());
    if (layer == AllLayers::BoosterTriggrable) CollectBooster(other);
}

void BoosterTriggerDetector::EnterSegment(const SceneObject& start) {
    // The trigger finds its segment by searching up through its parents; one without a segment is
    // ignored.
    auto* segment = start.FindInParents<SegmentData>();
    if (!segment) return;
    GamePlayManager& level = *GamePlayManager::instance;
    level.CurrentPlayerSagment = segment;
    // Only now are its bounds taken from where it stands.
    segment->InitializeSagmentData(*segment->sagmentData, segment->sagmentDataScriptable);
    level.SetGamePlayModeWise(*segment->sagmentData);
    SetColliderSize(true);
}

void BoosterTriggerDetector::CollectBooster(const Collider& volume) {
    // A single booster takes precedence; a row also gets both volumes, the group's and the one
    // touched.
    if (auto* booster = volume.Object().Find<BoosterController>()) {
        LogData::Log("boosterController apply");
        booster->ApplyBooster();
    } else if (auto* row = volume.Object().Find<BoosterManager>()) {
        LogData::Log("boosterController apply  11111");
        row->ApplyBooster(*BoxCollider, volume);
    }
}

} // namespace TavroZumbit
