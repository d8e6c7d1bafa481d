/*
 * Keeps a chosen option and shows it in the caption. A click builds the list as a child object
 * that catches taps over the screen, with a button for each option; a tap on a row or beside it
 * destroys the list again.
 */
#include "platform/ui/Dropdown.h"

#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace platform {
namespace {

/// The open list covers everything else.
constexpr int kListOrder = 30000;

} // namespace

void Dropdown::SetValue(int index) {
    // The lower bound is applied last, so that an empty option list gives 0 rather than -1.
    index = std::max(std::min(index, int(options.size()) - 1), 0);
    if (index == value) return;
    value = index;
    ShowValue();
    onValueChanged(value);
}

void Dropdown::OnPointerClick(const Pointer&) {
    CloseList();
    list = Object().AddChild("List");
    list->Add<Canvas>().SetSorting(Use<Overlays>().layers.back(), kListOrder);
    UiRect::Of(*list).Stretch();
    // A tap anywhere but on a row closes the list.
    list->Add<Graphic>().hitMargin = kReferenceScreen.y;
    list->Add<Button>().onClick.Add(*this, [this] { CloseList(); });
    for (int index = 0; index < int(options.size()); ++index) AddRow(index);
}

void Dropdown::ShowValue() {
    if (caption && value < int(options.size())) caption->text = options[value];
}

void Dropdown::AddRow(int index) {
    SceneObject& row = list->AddChild("Option " + std::to_string(index));
    UiRect& rect = UiRect::Of(row).Stretch();
    // Stretched, a row has the dropdown's own height: row 0 moves down by one height, row 2 by
    // three.
    rect.SetAnchoredY(-rect.Height() * float(index + 1));
    auto& background = row.Add<Image>();
    background.sprite = rowSprite;
    background.color = rowColor;

    auto& label = row.Add<Text>();
    if (caption) {
        static_cast<Lettering&>(label) = *caption;
        label.color = caption->color;
    }
    label.text = options[index];
    label.align = TextAlign::Center;

    row.Add<Button>().onClick.Add(*this, [this, index] {
        // Closing first means that listeners of onValueChanged run with no list open.
        CloseList();
        SetValue(index);
    });
}

void Dropdown::CloseList() {
    if (list) list->Destroy();
    list = nullptr;
}

} // namespace platform
