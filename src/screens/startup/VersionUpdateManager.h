#pragma once

#include "foundation/Game.h"

namespace platform {
class Button;
class Canvas;
class Image;
} // namespace platform

namespace TavroZumbit {

/// Compares the app's version with the remote update rules before the loading, and offers or demands an update.
class VersionUpdateManager final : public Component {
public:
    static inline Ref<VersionUpdateManager> Instance;

    Ref<Canvas> VersionUpdatePopUp_Canvas;
    Ref<Image> VersionUpdatePopUp_AlphaBG;
    Ref<Image> VersionUpdatePopUp_BgImage;
    Ref<Button> VersionUpdatePopUp_CloseButton; ///< Hidden when the update is not optional.
    Ref<Button> VersionUpdatePopUp_UpdateButton;
    bool IsVersionUpdatePopUpOpen = false;

    void checkVersion();
    bool IsUpdateRequire() const;
    void OpenVersionPopUp();
    void UpdateBtnClick();
    void CloseBtnCLick();
    void CloseVersionPopUp(Action EndAction);
    void StartLoadingAfterUpdate();

private:
    void OnCreate() override { Instance = this; }
};

} // namespace TavroZumbit
