/*
 * Lays out text, decodes characters and reads sprite files without painting anything, then checks
 * the resulting numbers. A layout is worked out whole from its settings and a box when it is
 * constructed, so each question builds a new one. Text passes through tag reading, then wrapping
 * and shrinking, then alignment.
 */
#include "platform/paint/Font.h"
#include "platform/paint/SpriteFiles.h"
#include "platform/paint/TextLayout.h"
#include "platform/scene/Engine.h"
#include "support/Near.h"

namespace platform {
namespace {

using namespace testing;

TEST(Lettering, OnlyWellFormedTagsAreTags) {
    // The last case holds an unknown tag, a size without a value, a negative size and a tag that
    // never closes; all of them stay in the text as written.
    const std::pair<const char*, const char*> cases[] = {
        {"+12\n<size=5>Damage</size>", "+12\nDamage"},
        {"<sprite=0> 5", " 5"},
        {"a < b <b> <size=> <size=-1> <sprite=0", "a < b <b> <size=> <size=-1> <sprite=0"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(WithoutTags(text), plain);
}

TEST(Lettering, TagsChangeTheSizeAndPlaceSprites) {
    Engine engine;
    // There is one sprite, so number 7 yields no icon. B gets 5 * 4 = 20, C is back at 10 * 4 =
    // 40, and the surplus closing tag changes nothing.
    const TextLayout layout({.text = "<sprite=0><sprite=7>A\n<size=5>B</size>C</size>",
                             .fontSize = 10,
                             .fontScale = 4,
                             .sprites = {{"icons/coin"}}},
                            {});
    ASSERT_EQ(layout.icons.size(), 1u);
    ASSERT_EQ(layout.letters.size(), 3u);
    EXPECT_FLOAT_EQ(layout.icons[0].area.max.x, layout.letters[0].pen.x);
    EXPECT_EQ(layout.letters[1].em, 20);
    EXPECT_EQ(layout.letters[2].em, 40);
    EXPECT_LT(layout.letters[1].pen.y, layout.letters[0].pen.y);
}

TEST(Lettering, WrapsBetweenWordsAndShrinksToFit) {
    Engine engine;
    const Vec2 box{400, 120};
    TextSettings settings{.text = "Not enough cards to level up!", .fontSize = 80};
    const Vec2 oneLine = TextLayout(settings, box).size;
    // Longer than two boxes, so wrapping needs at least three lines, the number expected below.
    ASSERT_GT(oneLine.x, 2 * box.x);

    settings.wraps = true;
    EXPECT_LE(TextLayout(settings, box).size.x, box.x);
    EXPECT_FLOAT_EQ(TextLayout(settings, box).size.y, 3 * oneLine.y);

    settings.shrinksToFit = true;
    // The lower bound matters as well: text must not be shrunk much further than the box demands.
    EXPECT_THAT(TextLayout(settings, box).size.y, AllOf(Gt(0.8f * box.y), Le(box.y)));
    settings.wraps = false;
    // Without wrapping the width is what limits the size, and the line fills it exactly.
    EXPECT_FLOAT_EQ(TextLayout(settings, box).size.x, box.x);
}

TEST(Lettering, AlignsInItsBox) {
    Engine engine;
    const auto pen = [](TextAlign align) {
        return TextLayout({.text = "H", .align = align}, {500, 300}).letters[0].pen;
    };
    // The room left over in the box, which is how far the pen moves between opposite corners.
    const Vec2 spare = Vec2(500, 300) - TextLayout({.text = "H"}, {}).size;
    EXPECT_EQ(pen(TextAlign::LowerLeft).x, 0);
    EXPECT_THAT(pen(TextAlign::UpperRight) - pen(TextAlign::LowerLeft), IsNear(spare));
    // Centring goes by the height of a capital: half of it above the pen lies the middle of the
    // box, 300 / 2 = 150.
    EXPECT_NEAR(pen(TextAlign::Center).y + 48 * Use<Font>().CapHeight() / 2, 150, 1e-3f);
}

TEST(Font, KernsAndFallsBackOnSymbols) {
    const Font font;
    EXPECT_LT(font.Kern('T', 'a'), -0.01f);
    EXPECT_GT(font.Kern('T', 'a'), -0.2f);
    // Two symbols missing from the font would both be drawn as the same substitute.
    EXPECT_NE(font.Rasterise(U'🔴', 32, 0).bitmap.texels, font.Rasterise(U'✅', 32, 0).bitmap.texels);
    // A lead byte without its follower and a stray follower each become one replacement character,
    // and the z between them survives.
    EXPECT_EQ(DecodeUtf8("é🔴\xC3z\x80"), U"é🔴\uFFFDz\uFFFD");
}

TEST(Sprites, TheRootElementGivesSizeAndSlice) {
    // Neither `stroke-width` nor the width of the inner element may be taken for the width of the
    // image.
    const SpriteFile file("a.svg",
                          R"(<svg stroke-width="3" width='64' height="32" data-slice="1 2 3 4"><g width="9"/>)");
    EXPECT_EQ(file.size, Vec2(64, 32));
    EXPECT_EQ(file.slice, (Borders{1, 2, 3, 4}));

    // The last one is well formed, but its two borders of 5 do not fit into 8.
    for (const char* broken : {"", "<svg width=", R"(<svg width="8" height="8" data-slice="5 0 5 0">)"}) {
        EXPECT_THAT([&] { SpriteFile("b.svg", broken); }, ThrowsMessage<Failure>(HasSubstr("b.svg")));
    }
    Engine engine;
    EXPECT_THAT([] { Sprite{"ui/none"}.Size(); }, ThrowsMessage<Failure>(HasSubstr("sprites/ui/none.svg")));
}

} // namespace
} // namespace platform
