/*
 * Hands the canvases that outlive a scene the cameras they are to draw with, and places a canvas
 * in the drawing order.
 */
#include "screens/RunLongCanvases.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "screens/feedback/ToastHandler.h"
#include "screens/popups/PopupMenuManager.h"
#include "screens/result/WinLossScreenUI.h"
#include "screens/tutorial/FTUE_Manager.h"

namespace TavroZumbit {

// The four instances and their canvases must exist before this is called.
void AdoptRunLongCanvases(Ref<Camera> uiCamera, Ref<Camera> mainCamera) {
    FTUE_Manager::instance->SetCamera(uiCamera);
    WinLossScreenUI::instance->WinLossScreenCanvas->SetCamera(uiCamera);
    PopupMenuManager::instance->canvas->SetCamera(mainCamera);
    ToastHandler::instance->ToastCanvas->SetCamera(mainCamera);
}

void Sort(Canvas& canvas, Sortinglayer layer, int order) {
    // The enumerator's own name is passed on as the layer, so renaming one changes the layer asked
    // for.
    canvas.SetSorting(EnumName(layer), order);
}

} // namespace TavroZumbit
