/*
 * Stacks popups so that the top one is visible and the one below fades out until it is uncovered.
 * ShowPopup makes the object and pushes it; a popup leaves the stack when its hide animation ends
 * and OnClosePopup brings it to ClosePopup. The overlay fades in with a popup that asks for it and
 * out once the stack is empty. The manager outlives scene loads, so each announced scene gives its
 * canvas a new camera.
 */
#include "screens/popups/PopupMenuManager.h"

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "screens/popups/Fader.h"
#include "screens/popups/SceneLoader.h"

namespace TavroZumbit {

void PopupMenuManager::OnCreate() {
    SingletonDontDestoy::OnCreate();
    Object().KeepAcrossLoads();
    if (!canvas) canvas = Object().Find<Canvas>();
}

void PopupMenuManager::OnEnable() {
    if (fader) fader->FadeAfterLoadingScene();
    Popup::OnClosePopup.Add(*this, [this](Popup& popup) { ClosePopup(popup); });
    SceneLoader::OnSceneLoadedCallback.Add(*this, [this](const Scene&) { OnSceneLoaded(); });
}

void PopupMenuManager::OnDisable() {
    Popup::OnClosePopup.Remove(*this);
    SceneLoader::OnSceneLoadedCallback.Remove(*this);
}

void PopupMenuManager::OnFrame() {
    if (popupStack.empty() || !Use<Input>().KeyWentUp(Key::Back)) return;
    // The back key is ignored on iOS.
    if (Use<Device>().System() == OperatingSystem::IOS) return;
    // Clicking the button, instead of calling Close, also runs whatever else listens to it. A
    // popup without a close button ignores the key.
    if (const Ref<Button> close = popupStack.back()->closeButton) close->onClick();
}

void PopupMenuManager::CloseAllPopups() {
    // The stack is emptied before the loop, so changes made to it by a closing popup can't disturb
    // the iteration, and no lower popup is faded back in as those above it go.
    for (const Ref<Popup>& popup : std::exchange(popupStack, {})) popup->Close();
}

SceneObject* PopupMenuManager::Make(std::string_view typeName) {
    const Template popup{"Popups/" + std::string(typeName)};
    // Checking the library first turns an unknown type name into null, which ShowPopup passes on
    // to its caller.
    return Use<TemplateLibrary>().Has(popup.name) ? &popup.Instantiate(Object()) : nullptr;
}

void PopupMenuManager::Push(Popup& popup, Action onShow, Popup::ResultAction onClose, Action OnClose) {
    // The old top must be hidden before the push, while it is still last in the stack.
    if (!popupStack.empty()) popupStack.back()->Hide();
    popupStack.emplace_back(popup);
    popup.Show(std::move(onShow), std::move(onClose), std::move(OnClose));
    UiRect::Of(popup.Object()).SetAnchoredPosition({}).SetSizeOffset({});
    if (fader && popup.fade) fader->FadeIn();
}

void PopupMenuManager::ClosePopup(Popup& popupClose) {
    // Erases by identity, since a popup below the top may also finish closing.
    std::erase(popupStack, Ref<Popup>(popupClose));
    if (!popupStack.empty()) {
        popupStack.back()->Show();
    } else if (fader && fader->IsFaded()) {
        fader->FadeOut();
    }
}

void PopupMenuManager::OnSceneLoaded() {
    if (!canvas) canvas = Object().Get<Canvas>();
    // The canvas is kept across loads, but the camera it drew with belonged to the scene before.
    canvas->SetCamera(Camera::Main());
}

} // namespace TavroZumbit
