#pragma once

#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Text.h"

namespace platform {

/// A choice of one option. A click opens the list below it, in rows of its own size named "Option 0" and so on.
class Dropdown final : public Component, public PointerClickHandler {
public:
    std::vector<std::string> options;
    Ref<Text> caption; ///< Shows the chosen option. The rows are lettered like it.
    Sprite rowSprite;
    Color rowColor = kWhite;
    Event<int> onValueChanged;

    int Value() const { return value; }
    void SetValue(int index);

private:
    void OnEnable() override { ShowValue(); }
    void OnDisable() override { CloseList(); }
    void OnPointerClick(const Pointer& pointer) override;

    void ShowValue();
    void AddRow(int index);
    void CloseList();

    int value = 0;
    Ref<SceneObject> list;
};

} // namespace platform
