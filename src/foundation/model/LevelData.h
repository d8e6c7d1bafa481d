#pragma once
// Levels, and the rescue targets that group them.

#include "foundation/model/RoadRecords.h"
#include "foundation/model/SpawnRecords.h"

namespace TavroZumbit {

/// Asset: one level.
struct LevelData {
    TavroZumbit::LevelWinType LevelWinType{}; ///< Killing the boss or every enemy always wins as well.
    float WinDistance = 0;                    ///< Units for ByDistance, seconds for ByTime.
    int LevelIndex = 0;                       ///< 1 for the first level.
    CardType cardType{};
    int cardValue = 0;
    int CoinAmount = 0;
    TransformData startCameraPosition;
    float CameraAnimationTime = 2;     ///< Seconds of the camera intro.
    TransformData BossCameraPosition;  ///< The camera's offset and angle once the boss is targeted.
    float AutoKillEnemyThreshhold = 0; ///< Whatever is this far behind the moving root is removed. Negative.
    float BackwardBoundary = 0;
    float AttackRangeOfTarget = 0;         ///< How far ahead targets are chosen.
    float AttackRangeOfTargetbackward = 0; ///< How far behind. Negative.
    float AttackRangeOfMissile = 0;
    float AttackRangeOfMissileBackward = 0;
    std::vector<LevelSagmentDataClass> AllSagments;
    std::vector<PlayerControlData> AllEnemies;
    std::vector<ObstacleControlData> AllObstacle;
    std::vector<LevelBoosterData> AllBoosterData;
    PlayerControlData OwnPlayer;
    PlayerControlData OwnCar;              ///< Without a template in a level that has no car.
    TransformData ControllerTransformData; ///< Where the moving root starts.
};

/// One rescue target: an ordered group of levels.
struct LevelProgessClass {
    int Index = 0;
    std::string ModelName;
    Sprite ModelUnProgress; ///< Its picture before the rescue.
    Sprite ModelProgressed; ///< And after.
    std::vector<Asset<LevelData>> AllLevelData;
};

/// Asset: the rescue targets, in play order.
struct LevelProgressData {
    std::vector<LevelProgessClass> levelProgessClasses;
};

} // namespace TavroZumbit
