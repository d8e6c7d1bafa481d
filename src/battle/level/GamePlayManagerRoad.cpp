// Building the road, and switching to a segment's way of moving.

#include "battle/level/GamePlayManager.h"
#include "battle/movement/ForwardCharacterMovement.h"
#include "battle/movement/JoystickCharaterMovement.h"
#include "battle/movement/LeftRightCharacterMovement.h"
#include "battle/movement/StaticCharacterMovement.h"
#include "battle/road/AreaObject.h"
#include "battle/road/PathGeneration.h"
#include "battle/road/SegmentData.h"
#include "battle/units/Player.h"
#include "foundation/StaticData.h"
#include "platform/ui/Joystick.h"

namespace TavroZumbit {

// Needs a pathGeneration, which SetGamePlayModeWise creates. The zone's size only sets how many
// segments are asked for, and at(0) throws if none has become active.
void GamePlayManager::InitializeZonePools(const std::vector<LevelSagmentDataClass>& zone) {
    for (size_t i = 0; i < zone.size(); ++i) pathGeneration->SpawnNewSegment(*this);
    CurrentPlayerSagment = activeSegments.at(0);
}

// Adds one segment at the end of the road, together with its scenery.
void GamePlayManager::LoadSagmentData(LevelSagmentDataClass& sagmentData) {
    ++CurrentSagmentNumber;
    const SagmentDataScriptable& set = *sagmentData.sagmentDataScriptable;
    SceneObject& object = set.MainObject.Instantiate(*pathParentData);
    auto& segment = object.Get<SegmentData>();
    segment.InitializeSagmentData(sagmentData.eachSagmentData, sagmentData.sagmentDataScriptable);
    object.SetPosition(newSpawnObjPosition);
    // Moves the mark to the end of this segment so that the next one joins without a gap: starts
    // fall at 0, one length, two lengths and so on.
    newSpawnObjPosition.z += SegmentData::kLength;
    activeSegments.emplace_back(segment);

    // The pieces become children of the segment and so belong to it.
    for (const PrefabData& piece : set.environmentObjects) LoadPrefabData(piece.prefabRef.Instantiate(object), piece);
}

// Pieces without an AreaObject stay as their template made them. The result is 1 in both cases.
int GamePlayManager::LoadPrefabData(SceneObject& parentObject, const PrefabData& prefabData) {
    if (auto* piece = parentObject.Find<AreaObject>()) piece->LoadAreaObjectData(prefabData, true);
    return 1;
}

void GamePlayManager::SetGamePlayModeWise(const EachSagmentData& sagmentData) {
    // The steering helpers read their speeds, bounds and camera pose from this copy, so it is
    // replaced before the new strategy can move anything.
    m_CurrentSagmentData = StaticData::CloneClass(sagmentData);
    // A roaming group may cross its own segment's start again, and that must not take the stick from under the thumb.
    joystick->Object().SetActive(IsJoystickSegment());
    // Made before the check for the player, so the road has a generator even when he is gone.
    pathGeneration = std::make_unique<ForwardInfinitePathGeneration>();
    // After a win the car may roll into a segment without him.
    if (!characterController) return;

    // A reference to the player's own pointer: assigning to it destroys the old strategy. A mode
    // without a case keeps the old one.
    auto& strategy = characterController->movementStrategy;
    switch (sagmentData.gameModeType) {
        case GameModeType::ForwardMovement: strategy = std::make_unique<ForwardCharacterMovement>(); break;
        case GameModeType::LefRightMovement: strategy = std::make_unique<LeftRightCharacterMovement>(); break;
        case GameModeType::NoMovement: strategy = std::make_unique<StaticCharacterMovement>(); break;
        case GameModeType::JoystickMovement: strategy = std::make_unique<JoystickCharaterMovement>(joystick);
    }
}

} // namespace TavroZumbit
