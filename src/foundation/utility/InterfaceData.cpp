/*
 * Sets labels, click listeners and canvas sorting for the screens, and rolls the percent chances
 * of ads and special offers on one shared test.
 */
#include "foundation/utility/InterfaceData.h"

#include "foundation/utility/LogData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSorting.h"
#include "platform/ui/Text.h"

namespace TavroZumbit::Demo {
namespace {

constexpr int kDieSides = 10;
constexpr float kPercentASide = 10;

int RollDie() {
    return Dice().Int(0, kDieSides);
}

// The percent becomes a bound on the roll: 25 gives 2.5, so rolls of 0, 1 and 2 pass, while 0
// percent lets none pass.
bool Passes(float percent, int roll) {
    return percent / kPercentASide > float(roll);
}

bool RollSpecialOffer(float percent) {
    const int roll = RollDie();
    const bool passes = Passes(percent, roll);
    LogData::Log((passes ? "special offer true Per = " : "special offer Per = ") + std::to_string(roll));
    return passes;
}

} // namespace

void InterfaceData::SetTexts(Text& label, std::string str) {
    label.text = std::move(str);
}
void InterfaceData::SetTexts(Text& label, int str) {
    label.text = std::to_string(str);
}

void InterfaceData::SetEvents(Button& button, Action action) {
    button.onClick.Clear();
    button.onClick.Add(button, std::move(action));
}

void InterfaceData::SetSortingLayer(SceneObject& object, int Increment) {
    // Each canvas starts from the sorting that it is painted with now, so a nested one stays above its parent.
    std::vector<std::pair<Canvas*, Sorting>> canvases;
    for (Canvas* canvas : object.FindAllInChildren<Canvas>())
        canvases.emplace_back(canvas, CanvasSorting(canvas->Object()));
    // All sortings are read before any is set. In a single loop, a child painted in the turn of a
    // parent at order 5 would start from 15 after a raise by 10, and end at 25.
    for (const auto& [canvas, sorting] : canvases) canvas->SetSorting(sorting.layer, sorting.order + Increment);
}

bool InterfaceData::IsAdProbabilityPositive(float index) {
    return Passes(index, RollDie());
}
bool InterfaceData::IsSpecialOfferProbabilityPositive(float index) {
    return RollSpecialOffer(index);
}
bool InterfaceData::IsSpecialOfferViewProbability(float index) {
    return RollSpecialOffer(index);
}

} // namespace TavroZumbit::Demo
