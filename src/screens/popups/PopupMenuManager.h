#pragma once

#include <typeinfo>

#include "foundation/objects/Singleton.h"
#include "screens/popups/Popup.h"

namespace platform {
class Canvas;
} // namespace platform

namespace TavroZumbit {

class Fader;

/// The stack of popups over the dark overlay. A popup of type `T` is made from the template "Popups/T".
class PopupMenuManager final : public SingletonDontDestoy<PopupMenuManager> {
public:
    Ref<Fader> fader;
    std::vector<Ref<Popup>> popupStack; ///< The top one last.
    Ref<Canvas> canvas;

    /// The new popup, or null if there is no such template.
    template <std::derived_from<Popup> T>
    T* ShowPopup(Action onShow = {}, Popup::ResultAction onClose = {}, Action OnClose = {}) {
        SceneObject* object = Make(TypeName<T>());
        T* popup = object ? object->Find<T>() : nullptr;
        if (popup) Push(*popup, std::move(onShow), std::move(onClose), std::move(OnClose));
        return popup;
    }

    /// The lowest open popup of exactly this type, or null.
    template <std::derived_from<Popup> T>
    T* GetPopupOpened() const {
        for (const Ref<Popup>& entry : popupStack) {
            Popup& popup = *entry;
            if (typeid(popup) == typeid(T)) return static_cast<T*>(&popup);
        }
        return nullptr;
    }

    void CloseAllPopups();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    SceneObject* Make(std::string_view typeName);
    void Push(Popup& popup, Action onShow, Popup::ResultAction onClose, Action OnClose);
    void ClosePopup(Popup& popupClose);
    void OnSceneLoaded();
};

} // namespace TavroZumbit
