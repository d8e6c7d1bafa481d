#pragma once

#include <vector>

#include "foundation/model/RoadRecords.h"

namespace platform {
class BoxCollider;
}

namespace TavroZumbit {

/// One piece of road, centred on its origin, with its side walls and the trigger that starts its movement mode.
class SegmentData final : public Component {
public:
    static constexpr float kLength = 100;

    /// Binds the level's record, writes this segment's z bounds into it, and sizes the walls and the trigger.
    void InitializeSagmentData(EachSagmentData& eachSagmentData, Asset<SagmentDataScriptable> data);

    /// The pose `wt` units along the waypoints.
    void GetPointAtInWorldUnit(float wt, Vec3& pos, Quat& rot) const;
    /// The pose at the share `t` of the waypoints.
    void GetPointAt(float t, Vec3& pos, Quat& rot) const;

    EachSagmentData* sagmentData = nullptr; ///< In the level asset, which outlives the scene.
    Asset<SagmentDataScriptable> sagmentDataScriptable;
    Ref<SceneObject> pathParent;  ///< Its children are the waypoints.
    Ref<SceneObject> EndPosition; ///< Where missiles without a target come down.
    Ref<SceneObject> StartPosition;
    Ref<BoxCollider> SideWallLeft;
    Ref<BoxCollider> SideWallRight;
    Ref<BoxCollider> StartingTrigger;
    std::vector<float> obstaclePositions;

protected:
    float m_WorldLength = 0;

private:
    void OnEnable() override;
};

} // namespace TavroZumbit
