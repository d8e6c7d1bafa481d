#pragma once

#include "platform/ui/Dropdown.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Skeleton2D.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Ui.h"

namespace testing {

/// Tavro and Zumbit on a lit road before a gate, over a panel of every widget.
struct WidgetScene {
    /// Builds it in the current engine.
    WidgetScene();

    platform::Ref<platform::Button> button;
    platform::Ref<platform::Slider> slider;
    platform::Ref<platform::Dropdown> dropdown;
    platform::Ref<platform::TextField> field;
    platform::Ref<platform::ScrollView> list;
    platform::Ref<platform::Joystick> joystick;
    platform::Ref<platform::Skeleton2D> hand;
};

} // namespace testing
