/*
 * Builds a panel of test controls: a controller choice, a level field, buttons that have
 * TestingControls add cards or coins or set the level, and one that starts the battle through a
 * WinnerScreen. These components sit on the panel that holds the buttons, so the references in the
 * button actions stay good while the panel exists.
 */
#include "content/kit/Kit.h"
#include "content/screens/ScreenPieces.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/TextField.h"
#include "screens/debug/TestingControls.h"
#include "screens/result/WinLossScreenUI.h"

namespace TavroZumbit {

void AddDebugPanel(SceneObject& parent, Vec2 at) {
    // Columns 295 and rows 155 apart leave gaps of 15 and 25 between the cells.
    const Vec2 cell{280, 130};
    Image& panel = kit::Panel(parent, "ui/panel_navy", at, {940, 400});
    auto& controls = panel.Object().Add<TestingControls>();
    auto& qa = panel.Object().Add<QaController>();
    qa.QaPanel = panel.Object();

    Image& choice = kit::Panel(panel, "ui/well", {-295, 85}, cell);
    // Panel names an object after its sprite, so without this both wells would be called
    // "ui/well".
    choice.Object().name = "DebugController";
    controls.dropdown = choice.Object().Add<Dropdown>();
    controls.dropdown->options = {"Tavro", "Formula1", "Formula2", "Formula3"};
    controls.dropdown->caption = kit::Paragraph(choice, "", {}, cell - 40.0f);
    controls.dropdown->rowSprite = {"ui/panel_plain"};
    kit::TextButton(panel, "+5 Cards", {"violet", "", cell}, {0, 85}, [&controls] { controls.OnAddCard(); });
    kit::TextButton(panel, "+1000 Coins", {"yellow", "", cell}, {295, 85}, [&controls] { controls.OnAddCoin(); });

    Image& field = kit::Panel(panel, "ui/well", {-295, -70}, cell);
    field.Object().name = "DebugLevel";
    controls.inputLevel = field.Object().Add<TextField>();
    controls.inputLevel->label = kit::Paragraph(field, "", {}, cell - 40.0f);
    controls.inputLevel->placeholder = "Level";
    kit::TextButton(panel, "Set Level", {"blue", "", cell}, {0, -70}, [&controls] { controls.OnLevelEnter(); });
    auto& reload = panel.Object().Add<WinnerScreen>();
    kit::TextButton(panel, "Reload", {"green", "", cell}, {295, -70}, [&reload] { reload.Startbattle(); });
}

} // namespace TavroZumbit
