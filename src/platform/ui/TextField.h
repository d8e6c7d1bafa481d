#pragma once

#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Text.h"

namespace platform {

/// One line that the player types. A click starts the typing; the enter key or a press elsewhere ends it.
class TextField final : public Component, public PointerClickHandler {
public:
    std::string text;
    Ref<Text> label;         ///< Shows the text.
    std::string placeholder; ///< Shown while there is no text and no typing.

private:
    void OnFrame() override;
    void OnDisable() override { typing = false; }
    void OnPointerClick(const Pointer& pointer) override;

    void ReadKeys();

    bool typing = false;
    uint64_t clickFrame = 0;
};

} // namespace platform
