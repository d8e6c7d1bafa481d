#pragma once

#include "foundation/model/Enumerations.h"
#include "foundation/objects/Singleton.h"

namespace platform {
class Canvas;
} // namespace platform

namespace TavroZumbit {

/// Short messages that slide up, stay a moment and fade.
class ToastHandler final : public SingletonDontDestoy<ToastHandler> {
public:
    Template ToastMessagePrefab; ///< A rectangle with a canvas group, and a text among its children.
    Ref<Canvas> ToastCanvas;

    /// The toast comes in over half of `time` seconds, and starts to go, over `time`, a second after this call.
    void ShowToastMessage(std::string message, TextToastType toastType, float time);
};

} // namespace TavroZumbit
