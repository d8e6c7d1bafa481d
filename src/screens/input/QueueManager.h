#pragma once

#include <deque>
#include <optional>

#include "foundation/objects/Singleton.h"

namespace platform {
class Button;
} // namespace platform

namespace TavroZumbit {

/// Marks a panel that the back key can close.
class PopupEnumAction final : public Component {
public:
    Ref<Button> CloseButton;
};

/// How a queued screen is to be taken down.
struct QueueClass {
    Ref<SceneObject> removeScreen;
    Action action;
    bool ExceptParent = false;
    bool NewAnim = false;
    Ref<SceneObject> switchObject;
};

/// Turns the back key into a press of the close button of the oldest open panel.
class QueueManager final : public SingletonDontDestoy<QueueManager> {
public:
    /// Oldest first. A panel without a PopupEnumAction takes its turn as an entry without a value.
    std::deque<std::optional<Ref<PopupEnumAction>>> Queues;
    bool IsBackButtonClicked = false;

    /// Adds the panel unless it is queued already.
    void PushScreen(PopupEnumAction* enumAction);
    /// Removes the oldest entry, whichever panel is closing.
    PopupEnumAction* PopScreeen();
    PopupEnumAction* PeekScreen();
    void OnBackButtonPressed();

private:
    void OnFrame() override;
    void DropDestroyedPanels();
};

} // namespace TavroZumbit
