/*
 * Fits a road segment to its level record and turns a position along its waypoints into a pose.
 * The walls, the trigger and the z bounds are set when a record is bound, while the waypoint
 * length is measured each time the segment is enabled.
 */
#include "battle/road/SegmentData.h"

#include "platform/physics/Collider.h"

namespace TavroZumbit {
namespace {

/// How far the joystick may take the group from the segment's middle, along the road.
constexpr float kRoamingReach = 23;
const Vec3 kWallSize{1, 20, SegmentData::kLength};
const Vec3 kStartTriggerSize{110, 20, 1};

} // namespace

void SegmentData::InitializeSagmentData(EachSagmentData& eachSagmentData, Asset<SagmentDataScriptable> data) {
    sagmentData = &eachSagmentData;
    sagmentDataScriptable = std::move(data);

    const float z = Object().Position().z;
    // The bounds follow from where the segment stands at this call: at z 200 they are 177 and 223.
    // Moving it later needs another call.
    sagmentData->BottomValue = z - kRoamingReach;
    sagmentData->TopValue = z + kRoamingReach;

    SideWallLeft->center = {sagmentData->MinValue, 0, 0};
    SideWallRight->center = {sagmentData->MaxValue, 0, 0};
    StartingTrigger->center = {0, 0, sagmentData->startingTrigger};
    SideWallLeft->size = SideWallRight->size = kWallSize;
    StartingTrigger->size = kStartTriggerSize;
}

void SegmentData::OnEnable() {
    const auto& waypoints = pathParent->Children();
    // Starting from 0 keeps a segment that is enabled again from adding to its old length.
    m_WorldLength = 0;
    for (size_t i = 1; i < waypoints.size(); ++i) {
        m_WorldLength += glm::distance(waypoints[i - 1]->Position(), waypoints[i]->Position());
    }
}

void SegmentData::GetPointAtInWorldUnit(float wt, Vec3& pos, Quat& rot) const {
    GetPointAt(Ratio(wt, m_WorldLength), pos, rot);
}

void SegmentData::GetPointAt(float t, Vec3& pos, Quat& rot) const {
    const auto& waypoints = pathParent->Children();
    if (waypoints.empty()) Fail("the road segment \"" + Object().name + "\" has no waypoints");
    const size_t last = waypoints.size() - 1;
    // Each leg gets an equal share of `t`, however long it is. With 5 waypoints, 0.6 gives 2.4:
    // 0.4 of the way from waypoint 2 to 3.
    const float along = Clamp01(t) * float(last);
    const auto index = size_t(along);
    const SceneObject& from = *waypoints[index];
    // At `t` 1 the index is already the last waypoint, so the next one is capped to it.
    const SceneObject& to = *waypoints[std::min(index + 1, last)];
    pos = Lerp(from.Position(), to.Position(), along - float(index));
    rot = Nlerp(from.Rotation(), to.Rotation(), along - float(index));
}

} // namespace TavroZumbit
