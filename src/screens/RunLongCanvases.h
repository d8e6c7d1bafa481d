#pragma once
// The canvases that outlive the scenes, and how a scene's own canvases take turns with the tutorial's.

#include "foundation/Game.h"
#include "foundation/model/Enumerations.h"

namespace platform {
class Camera;
class Canvas;
} // namespace platform

namespace TavroZumbit {

/// Points the tutorial and result canvases at `uiCamera`, and the popup and toast canvases at `mainCamera`.
void AdoptRunLongCanvases(Ref<Camera> uiCamera, Ref<Camera> mainCamera);

void Sort(Canvas& canvas, Sortinglayer layer, int order);
/// Lifts a canvas over the tutorial's overlay and the level-complete screen.
inline void Raise(Canvas& canvas) {
    Sort(canvas, Sortinglayer::FTUE, 12);
}
inline void Lower(Canvas& canvas) {
    Sort(canvas, Sortinglayer::UI, 11);
}

} // namespace TavroZumbit
