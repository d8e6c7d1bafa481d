#pragma once
// What a press looks and sounds like.

#include "foundation/Game.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class Button;
class UiRect;
} // namespace platform

namespace TavroZumbit {

void PlayClickSound();
/// The dip of a pressed button. Does nothing while the object is being tweened.
void PunchPressed(SceneObject& button);

/// Makes a button click and dip when it is pressed.
class BtnAnimation final : public Component, public PointerDownHandler {
public:
    Ref<UiRect> LocalRectTransform;
    Ref<Button> LocalButton;
    bool IgnoreConditions = false;   ///< Switches all feedback off.
    Ref<UiRect> TargetRectTransform; ///< Dips in place of the button's own rectangle, if set.
    Event<> Events;

private:
    void OnFirstFrame() override;
    void OnPointerDown(const Pointer& pointer) override;
};

/// The same for a picture, which answers every press anew.
class DashboardImageClickAnim final : public Component, public PointerDownHandler {
public:
    Ref<UiRect> LocalRectTransform;
    bool IgnoreConditions = false;
    Ref<UiRect> TargetRectTransform;

private:
    void OnFirstFrame() override;
    void OnPointerDown(const Pointer& pointer) override;
};

/// Raises an event when a press that began on it ends.
class PointerButtonClick final : public Component, public PointerUpHandler {
public:
    Event<> ButtonClickEvent;

private:
    void OnPointerUp(const Pointer&) override { ButtonClickEvent(); }
};

} // namespace TavroZumbit
