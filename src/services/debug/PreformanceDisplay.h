#pragma once

#include "foundation/Game.h"
#include "platform/ui/ImmediateGui.h"

namespace TavroZumbit {

/// The debug overlay in the lower left corner: frame rate, memory, and the first problem that it finds.
class PreformanceDisplay final : public Component {
private:
    void OnCreate() override { Object().KeepAcrossLoads(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnImmediateGui() override;

    void UpdateStyles();
    /// -1 when the system will not say.
    static int64_t GetAvailableStorageMB();

    float deltaTime = 0; ///< The smoothed length of a frame, in unscaled seconds.
    GuiStyle guiStyle;
    GuiRect rect;
    GuiStyle fpsStyle;
    GuiStyle memoryStyle;

public:
    int fontSize = 44; ///< On a screen that is 1920 pixels wide.
};

} // namespace TavroZumbit
