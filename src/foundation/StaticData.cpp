/*
 * Turns numbers into text, counts labels up or down, and does small sums for boosts and curved
 * flights, beside accessors that return references into the shared settings. The label animation
 * writes each value through the number formatter, so a counting label and a static one read alike.
 */
#include "foundation/StaticData.h"

#include <fmt/core.h>

#include "foundation/data/Settings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace TavroZumbit {
namespace {

constexpr int kLargestFullNumber = 999'999;
constexpr int kGroupDigits = 3;
constexpr std::string_view kSuffixes[] = {"", "K", "M", "B", "T", "Q"};

/// The game's texts are English, and so are its separators.
std::string Grouped(int64_t number) {
    std::string digits = std::to_string(std::abs(number));
    // Working from the right keeps the positions still to come valid: "1234567" becomes
    // "1234,567", then "1,234,567". Stopping at 0 spares "123" a leading comma.
    for (int at = int(digits.size()) - kGroupDigits; at > 0; at -= kGroupDigits) digits.insert(at, 1, ',');
    return number < 0 ? '-' + digits : digits;
}

} // namespace

const std::string& StaticData::URL_PrivacyPolicy() {
    return Use<Settings>().URL_PrivacyPolicy;
}
const std::string& StaticData::URL_TC() {
    return Use<Settings>().URL_TC;
}
const std::string& StaticData::Mail() {
    return Use<Settings>().Mail;
}
const std::string& StaticData::URL_Playstore() {
    return Use<Settings>().URL_Playstore;
}

// Negative amounts take the first branch too, so the logarithm only sees large positive ones. For
// 1,500,000 it gives 6, hence two groups, and 1.5 rounds to "2M".
std::string StaticData::FormatNum(int amount) {
    if (amount <= kLargestFullNumber) return Grouped(amount);
    const int groups = int(std::log10(amount)) / kGroupDigits;
    return fmt::format("{}{}", std::lround(amount / std::pow(10.0, kGroupDigits * groups)), kSuffixes[groups]);
}

void StaticData::StartTextAnim(Text& label, int FinalValue, int StartValue, float time, float delay, Action action) {
    const auto show = [&label](int value) { label.text = FormatNum(value); };
    // Shown at once, so that the label doesn't keep its old text during the delay.
    show(StartValue);
    tween::Between(label, StartValue, FinalValue, time, show).Delay(delay).Ease(Ease::InSine).Then([=] {
        show(FinalValue);
        Run(action);
    });
}

// Returns the boost alone, not the new total: 25 percent of 10 is 2.5 and gives 2, while 75
// percent is 7.5 and gives 8.
float StaticData::ApplyPercentageBoost(float currentValue, float percentage) {
    const float boost = percentage / 100 * currentValue;
    return float(std::nearbyint(double{boost}));
}

// The weights add up to 1, and at t = 0.5 they are 1/4, 1/2 and 1/4. With level ends and a
// midPoint 10 above them, the curve therefore peaks at 5.
Vec3 StaticData::CalculateParabolicPosition(Vec3 startPosition, Vec3 midPoint, Vec3 endPosition, float t) {
    const float u = 1 - t;
    return u * u * startPosition + 2 * u * t * midPoint + t * t * endPosition;
}

} // namespace TavroZumbit
