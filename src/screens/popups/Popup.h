#pragma once

#include "foundation/Game.h"

namespace platform {
class Animator;
class Button;
class CanvasGroup;
} // namespace platform

namespace TavroZumbit {

enum class EPopupResult { Yes, No, Continue, Cancel };

/// A popup of the PopupMenuManager's stack. Its animator has the states "popup_show" and "popup_hide", whose ends
/// call AfterShowAnimation and AfterHideAnimation.
class Popup : public Component {
public:
    using PopupEvents = Event<Popup&>;
    using ResultAction = std::function<void(EPopupResult)>;

    static inline PopupEvents OnOpenPopup;  ///< A popup starts to show.
    static inline PopupEvents OnClosePopup; ///< A popup has finished hiding.

    bool fade = true; ///< Whether the overlay comes up behind it.
    Ref<Animator> animator;
    Ref<Button> closeButton;
    Ref<CanvasGroup> canvasGroup;
    Action OnShowAction;
    Action CloseAction;
    ResultAction OnCloseAction;
    Action OnAfterCloseAction;
    EPopupResult result = EPopupResult::Yes;

    /// Keeps the actions that are given, and starts the show animation.
    void Show(Action onShow, ResultAction onClose, Action OnClose);
    /// Fades back in, on being the top of the stack again.
    void Show();

    virtual void AfterShowAnimation();
    virtual void Close(Action action = {});
    virtual void AfterHideAnimation();
    /// Fades out, on being covered by another popup.
    virtual void Hide();

protected:
    void OnCreate() override;
    void OnDisable() override;
};

/// Covers the screen during a scene switch, and stays visible under any other popup.
class Loading final : public Popup {
public:
    void Hide() override {}
};

} // namespace TavroZumbit
