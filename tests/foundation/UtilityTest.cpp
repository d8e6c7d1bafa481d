/*
 * Checks helpers for numbers, text and encryption, and those that animate or arrange UI objects.
 * The plain conversions mostly run over tables of inputs and need no setup, while tests that use
 * scene objects, settings or chance first create an Engine. Animations advance only as RunSeconds
 * passes time, so their tests look at the state both before and after the expected end.
 */
#include "foundation/StaticData.h"
#include "foundation/data/Settings.h"
#include "foundation/utility/BinaryData.h"
#include "foundation/utility/Extends.h"
#include "foundation/utility/InterfaceData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Fails.h"
#include "support/Frames.h"
#include "support/Near.h"

using namespace TavroZumbit;
using namespace testing;

TEST(Numbers, AreGroupedAndThenShortened) {
    // Shortening starts at a million and rounds to whole units, so 1,500,000 gives 2M. Negative
    // amounts are grouped in full whatever their size, and INT_MIN must work although its positive
    // counterpart does not fit an int.
    const std::pair<int, const char*> cases[] = {{0, "0"},
                                                 {999, "999"},
                                                 {-500, "-500"},
                                                 {-5000, "-5,000"},
                                                 {999'999, "999,999"},
                                                 {1'000'000, "1M"},
                                                 {1'500'000, "2M"},
                                                 {123'456'789, "123M"},
                                                 {1'000'000'000, "1B"},
                                                 {INT_MAX, "2B"},
                                                 {INT_MIN, "-2,147,483,648"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(StaticData::FormatNum(amount), text);
}

TEST(Numbers, APercentageBoostRoundsHalvesToEven) {
    // The result is the boost alone, not the boosted total. Half of 5 is 2.5 and goes to 2, half
    // of 7 is 3.5 and goes to 4, and -2.5 goes to -2.
    EXPECT_EQ(StaticData::ApplyPercentageBoost(5, 50), 2);
    EXPECT_EQ(StaticData::ApplyPercentageBoost(7, 50), 4);
    EXPECT_EQ(StaticData::ApplyPercentageBoost(5, -50), -2);
    EXPECT_EQ(StaticData::ApplyPercentageBoost(100, -10), -10);
}

TEST(Numbers, AFlightBendsTowardItsMidPoint) {
    const auto at = [](float t) { return StaticData::CalculateParabolicPosition({4, 0, 0}, {0, 8, 0}, {0, 0, 12}, t); };
    EXPECT_THAT(at(0), IsNear(Vec3(4, 0, 0)));
    // The middle point pulls without being reached: a quarter of the start, half of the middle and
    // a quarter of the end give (1, 4, 3).
    EXPECT_THAT(at(0.5f), IsNear(Vec3(1, 4, 3)));
    EXPECT_THAT(at(1), IsNear(Vec3(0, 0, 12)));
}

TEST(Numbers, AreReadFromTextOrGiveZero) {
    // Spaces, a sign and an exponent are accepted as long as the value is whole and fits an int. A
    // fraction, an overflow or stray characters make the whole text count as 0 rather than being
    // cut or clamped.
    const std::pair<const char*, int> cases[] = {{" +12 ", 12}, {"-2.50e1", -25}, {"2.5", 0}, {"3000000000", 0},
                                                 {"12x", 0},    {"+-1", 0},       {"nan", 0}, {"", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(BinaryData::IntConversion(text), number) << text;
    EXPECT_EQ(BinaryData::FloatConversion("\t-2.5"), -2.5f);
    // This is 2^53 + 1, which a double cannot hold, so the text must not be converted by way of
    // one.
    EXPECT_EQ(Extends::LongConversion("9007199254740993"), 9007199254740993);
    // The comma does not group digits here: the result is 12, not 120.
    EXPECT_EQ(Extends::LongConversion("12,0"), 12);
}

TEST(Labels, CountUpAfterTheirDelay) {
    Engine engine;
    Text& label = SceneObject::Create("Coins").Add<Text>();
    bool done = false;
    // The target comes before the starting value: the label goes from 1,000 to 2,000 in one
    // second, after a delay of half a second.
    StaticData::StartTextAnim(label, 2000, 1000, 1, 0.5f, [&] { done = true; });
    RunSeconds(0.4f);
    EXPECT_EQ(label.text, "1,000");
    RunSeconds(0.6f);
    // Half the counting time has passed, yet the label is well short of 1,500, so the count starts
    // slowly. The texts compare as strings, which orders them by value only because they have the
    // same length.
    EXPECT_THAT(label.text, AllOf(Gt("1,250"), Lt("1,350")));
    EXPECT_FALSE(done);
    RunSeconds(0.6f);
    EXPECT_EQ(label.text, "2,000");
    EXPECT_TRUE(done);
}

TEST(Popups, OpenOverAnOverlayAndTakeItWithThem) {
    Engine engine;
    Image& overlay = SceneObject::Create("Overlay").Add<Image>();
    SceneObject& popup = SceneObject::Create("Popup");
    const CanvasGroup& panel = popup.AddChild("Panel").Add<CanvasGroup>();
    // Both start hidden, so being active later must be the work of OpenPopup.
    Extends::SetDisable(overlay);
    Extends::SetDisable(popup);

    Extends::OpenPopup(popup, false, {}, &overlay, 0);
    RunSeconds(0.6f);
    EXPECT_TRUE(Extends::IsActive(popup) && Extends::IsActive(overlay));
    EXPECT_EQ(panel.alpha, 1);

    // Counting the calls, rather than setting a flag, also shows that the callback runs no more
    // than once.
    int closings = 0;
    const auto closed = [&] { ++closings; };
    Extends::ClosePopup(popup, closed, false, &overlay, 0);
    RunSeconds(0.35f);
    // Closing takes time, and the callback must wait for it: nothing at 0.35 seconds, one call by
    // 0.65.
    EXPECT_EQ(closings, 0);
    RunSeconds(0.3f);
    EXPECT_FALSE(Extends::IsActive(popup) || Extends::IsActive(overlay));
    EXPECT_EQ(closings, 1);
}

TEST(Buttons, KeepOnlyTheLastActionSet) {
    Engine engine;
    Button& button = SceneObject::Create("Tab").Add<Button>();
    std::string clicks;
    InterfaceData::SetEvents(button, [&] { clicks += "old"; });
    // The second call must replace the first action; adding to it would give "oldnew".
    InterfaceData::SetEvents(button, [&] { clicks += "new"; });
    button.onClick();
    EXPECT_EQ(clicks, "new");
}

TEST(Canvases, AreRaisedWithTheirActiveChildrenNestedOnesToo) {
    Engine engine;
    SceneObject& panel = SceneObject::Create("Panel");
    Canvas& root = panel.Add<Canvas>().SetSorting("UI", 3);
    Canvas& sorted = panel.AddChild("Sorted").Add<Canvas>().SetSorting("FTUE", 5);
    // This canvas gets no sorting of its own, so it depends on its parent until the panel is
    // raised.
    Canvas& inParentsTurn = sorted.Object().AddChild("InParentsTurn").Add<Canvas>();
    SceneObject& hidden = panel.AddChild("Hidden");
    Canvas& underHidden = hidden.Add<Canvas>().SetSorting("UI", 1);
    // Hidden before the raise, so the canvas under it must keep its order of 1.
    hidden.SetActive(false);

    InterfaceData::SetSortingLayer(panel, 10);
    const auto sorting = [](const Canvas& canvas) {
        return canvas.OverlaySorting().layer + " " + std::to_string(canvas.OverlaySorting().order);
    };
    EXPECT_EQ(sorting(root), "UI 13");
    EXPECT_EQ(sorting(sorted), "FTUE 15");
    EXPECT_TRUE(inParentsTurn.SortsItself());
    // It takes the parent's raised order, 5 + 10 = 15; adding the 10 again would give 25.
    EXPECT_EQ(sorting(inParentsTurn), "FTUE 15");
    EXPECT_EQ(sorting(underHidden), "UI 1");
}

TEST(Chances, FollowTheirPercentage) {
    Engine engine;
    for (const int percent : {0, 50, 100}) {
        int passes = 0;
        for (int i = 0; i < 1000; ++i) passes += InterfaceData::IsSpecialOfferViewProbability(float(percent));
        // At 0 and 100 percent the count must be exact. At 50 percent, 450 to 550 passes in 1000
        // are accepted, roughly three standard deviations either way.
        EXPECT_NEAR(passes, percent * 10, percent == 50 ? 50 : 0);
    }
}

TEST(Texts, TellTheTime) {
    // 90061 seconds are one day, one hour, one minute and one second. The first flag keeps just
    // the two largest units, and the second pads them and joins them with a colon when there are
    // no days.
    EXPECT_EQ(Extends::FormatTimeDay(90061, false, false), "01:01:01:01");
    EXPECT_EQ(Extends::FormatTimeDay(90061, true, true), "1d 1h");
    EXPECT_EQ(Extends::FormatTimeDay(3725, true, true), "01h : 02m");
    EXPECT_EQ(Extends::FormatTimeDay(249, true, true), "04m : 09s");
    EXPECT_EQ(Extends::FormatTimeDay(3725, true, false), "1h 2m");
    EXPECT_EQ(Extends::FormatTimeDay(125, true, false), "2m 5s");
    EXPECT_EQ(Extends::FormatTime(3599, false), "00:59:59");
    // The short form keeps one unit and does not turn hours into days: 90061 / 3600 gives 25h.
    EXPECT_EQ(Extends::FormatTime(90061, true), "25h");
    EXPECT_EQ(Extends::FormatTime(60, true), "1m");
    EXPECT_EQ(Extends::FormatTime(59, true), "59s");
}

TEST(Texts, LoseTheirQuotesAndAccents) {
    // Quotes are stripped from the ends, even when doubled, but one inside the text stays.
    EXPECT_EQ(Extends::RemoveCharacters("\"\"a\"b\""), "a\"b");
    EXPECT_EQ(Extends::RemoveCharacters("\"\""), "");
    // A quoted empty object means no value, which differs from the empty text above.
    EXPECT_EQ(Extends::RemoveCharacters("\"{}\""), std::nullopt);
    // The accented letter takes two bytes in UTF-8 but gives a single question mark, so
    // replacement goes by character.
    EXPECT_THAT(Extends::SelectBytes("aéb"), ElementsAre('a', '?', 'b'));
}

TEST(Texts, GiveTheNumberOfAUrl) {
    // The number is read from the two characters after the last slash: "07" gives 7, and "123"
    // gives 12. A single digit, "7." or "xy" gives 1000, as does an empty text, while text without
    // a slash gives 0.
    const std::pair<const char*, int> cases[] = {{"a/b/07.png", 7}, {"a/123", 12}, {"plain", 0},      {"", 1000},
                                                 {"a/", 1000},      {"a/7", 1000}, {"a/7.png", 1000}, {"a/xy", 1000}};
    for (const auto& [url, number] : cases) EXPECT_EQ(Extends::ExtractNumberFromURL(url), number) << url;
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
    Engine engine;
    // AES-256 takes a key of 32 bytes, hence the 32 characters, and it must be set before the
    // first call.
    Use<Settings>().CipherKey = "0123456789abcdef0123456789abcdef";
    // printf %s "$plain" | openssl enc -aes-256-cbc -K "$key_in_hex" -iv 0 -a -A
    const std::pair<const char*, const char*> cases[] = {
        {"Tavro", "o6sSOcUvM0uIHy+3nO6X5A=="}, {"Zumbit à gauche", "ZDFkQVNFFZ/+u5ujstfFHHJviSPtdPCdlZpANnQNfM0="}};
    // The first text is 5 bytes and pads to one block of 16. The second is exactly 16 bytes in
    // UTF-8, so padding adds a whole second block.
    for (const auto& [plain, cipher] : cases) {
        EXPECT_EQ(Extends::Encrypt(plain), cipher);
        EXPECT_EQ(Extends::Decrypt(cipher), plain);
    }
    EXPECT_THAT([] { Extends::Encrypt(""); }, FailsWith("plainText"));
    EXPECT_THAT([] { Extends::Decrypt(""); }, FailsWith("cipherText"));
    EXPECT_THAT([] { Extends::Decrypt("not Base64!"); }, FailsWith("not Base64"));
    // This is valid Base64, but it decodes to 3 bytes, which is not a whole number of cipher
    // blocks.
    EXPECT_THAT([] { Extends::Decrypt("AAAA"); }, FailsWith("damaged"));
}
