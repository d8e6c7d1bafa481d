#pragma once

#include "foundation/Game.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace TavroZumbit {

/// Puts `rect`, which is anchored at the middle of `canvas`, where `point` appears in this frame's picture.
inline void PinOverWorldPoint(UiRect& rect, const Canvas& canvas, Vec3 point) {
    rect.SetAnchoredPosition(canvas.GetRect().ScreenToLocal(Vec2(Camera::Main()->DrawnToScreen(point))));
}

} // namespace TavroZumbit
