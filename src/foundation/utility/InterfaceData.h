#pragma once

#include "foundation/Game.h"

namespace platform {
class Button;
class Text;
} // namespace platform

namespace TavroZumbit::Demo {

/// Small routines for the screens.
struct InterfaceData {
    static void SetTexts(Text& label, std::string str);
    static void SetTexts(Text& label, int str);
    /// Makes `action` the button's only click listener.
    static void SetEvents(Button& button, Action action);
    /// Raises the sorting order of every canvas on the object and its active children. A nested canvas that was painted
    /// in its parent's turn is given a turn of its own, raised from its parent's sorting.
    static void SetSortingLayer(SceneObject& object, int Increment);

    static bool IsAdEnable() { return false; }
    static bool IsAdProbability(int /*index*/) { return false; }
    static bool IsRewardedAdProbability(int /*index*/) { return false; }
    static bool IsExtra3CardsAdsEnable(int /*Count*/, int /*index*/) { return false; }

    /// Each rolls a chance of `index` percent, in steps of ten.
    static bool IsAdProbabilityPositive(float index);
    static bool IsSpecialOfferProbabilityPositive(float index);
    static bool IsSpecialOfferViewProbability(float index);
};

} // namespace TavroZumbit::Demo

namespace TavroZumbit {
using Demo::InterfaceData;
}
