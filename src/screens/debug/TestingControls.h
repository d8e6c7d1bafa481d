#pragma once

#include "foundation/objects/Singleton.h"

namespace platform {
class Dropdown;
class TextField;
} // namespace platform

namespace TavroZumbit {

/// The debug panel: hands out coins and cards, and picks the next level.
class TestingControls final : public Component {
public:
    Ref<Dropdown> dropdown; ///< Its options are the controllers, in order.
    Ref<TextField> inputLevel;

    void OnAddCoin();
    void OnAddCard();
    /// Ignores anything but a whole number.
    void OnLevelEnter();
    void OnDropdownValueChanged(int index) { currentSelection = index; }

private:
    void OnFirstFrame() override;

    int currentSelection = 0;
};

/// Holds the testers' weapon panel.
class QaController final : public Singleton<QaController> {
public:
    Ref<SceneObject> QaPanel;
    Ref<TextField> weaponTypeInput;
    Ref<TextField> weaponUpgradeInput;
};

} // namespace TavroZumbit
