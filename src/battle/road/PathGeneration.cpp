/*
 * Keeps a row of road segments rolling: when the lead's z passes the origin of the second one, the
 * first is retired and the next level entry is loaded.
 */
#include "battle/road/PathGeneration.h"

#include "battle/level/GamePlayManager.h"
#include "battle/road/SegmentData.h"
#include "battle/units/Player.h"
#include "platform/scene/ObjectPool.h"

namespace TavroZumbit {

void PathGeneration::GeneratePath(GamePlayManager& pathManager) {
    auto& segments = pathManager.activeSegments;
    // The check below reads the second segment, so with fewer than two nothing is retired or
    // spawned.
    if (segments.size() < 2) return;
    if (pathManager.characterController->Object().Position().z <= segments[1]->Object().Position().z) return;
    Retire(segments.front()->Object());
    segments.erase(segments.begin());
    SpawnNewSegment(pathManager);
}

void PathGeneration::SpawnNewSegment(GamePlayManager& pathManager) {
    auto& entries = pathManager.LevelData->AllSagments;
    // Wrapping comes before the lookup: with 3 entries, number 3 loads entry 0 again. A level
    // without entries loads nothing.
    if (pathManager.CurrentSagmentNumber >= std::ssize(entries)) pathManager.CurrentSagmentNumber = 0;
    if (!entries.empty()) pathManager.LoadSagmentData(entries[pathManager.CurrentSagmentNumber]);
}

void ForwardInfinitePathGeneration::Retire(SceneObject& segment) {
    segment.Destroy();
}

void JoystickControlledPathGeneration::Retire(SceneObject& segment) {
    Use<ObjectPool>().Despawn(segment);
}

void StaticPathGeneration::Retire(SceneObject& segment) {
    Use<ObjectPool>().Despawn(segment);
}

} // namespace TavroZumbit
