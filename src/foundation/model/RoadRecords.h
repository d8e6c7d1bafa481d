#pragma once
// The road: how each segment plays, and what it looks like.

#include "foundation/model/Asset.h"
#include "foundation/model/Enumerations.h"
#include "foundation/model/TransformData.h"
#include "platform/render/Material.h"

namespace TavroZumbit {

/// The look and pose of one environment piece.
struct AreaObjectData {
    Ref<Renderer> meshRenderers;
    std::vector<Material> materials; ///< Empty leaves the piece its own.
    TransformData Trans;
};

/// One environment piece of a road segment set.
struct PrefabData {
    Template prefabRef;
    AreaObjectData ObjectData;
};

struct ParentData {
    std::string ParentName;
    TransformData transformData;
    std::vector<PrefabData> children;
};

/// Asset: one road segment with its surroundings.
struct SagmentDataScriptable {
    std::string levelName;
    int LevelIndex = 0;
    std::vector<PrefabData> environmentObjects;
    Template MainObject; ///< The segment itself.
};

/// The play settings of one road segment.
struct EachSagmentData {
    Vec3 CameraPos;    ///< Offset from the moving root.
    Vec3 CameraAngle;  ///< Degrees.
    float m_Speed = 0; ///< Forward, in units a physics step.
    float horizontalSpeed = 0;
    float MaxValue = 0;        ///< The x of the right wall.
    float MinValue = 0;        ///< The x of the left wall.
    float startingTrigger = 0; ///< The z of the start trigger, from the segment's centre.
    float BottomValue = 0;     ///< The rear z bound of joystick movement; written when the segment is placed.
    float TopValue = 0;        ///< The front z bound, likewise.
    GameModeType gameModeType{};
    int sagmentNumber = 0;
    bool isAutoAim = false;
};

/// A level's entry for a road segment.
struct LevelSagmentDataClass {
    EachSagmentData eachSagmentData;
    Asset<SagmentDataScriptable> sagmentDataScriptable;
};

} // namespace TavroZumbit
