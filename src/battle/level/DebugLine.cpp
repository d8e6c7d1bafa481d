/*
 * Builds a temporary object with a line renderer and requests its destruction in the same call, so
 * a lasting line must be drawn anew each frame.
 */
#include "battle/level/DebugLine.h"

#include "platform/effects/LineRenderer.h"

namespace TavroZumbit {

void DrawDebugLine(Vec3 from, Vec3 to, Color color) {
    constexpr float kWidth = 0.1f;
    SceneObject& object = SceneObject::Create("DebugLine");
    auto& line = object.Add<LineRenderer>();
    line.points = {from, to};
    line.startWidth = line.endWidth = kWidth;
    line.materials.front().color = color;
    object.Destroy();
}

} // namespace TavroZumbit
