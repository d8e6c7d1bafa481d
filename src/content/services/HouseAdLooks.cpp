/*
 * Builds the widgets of a full-screen ad card and of a banner strip beneath a scene object it is
 * handed. The card is one screen: the poster chosen by the turn is laid out on it, then an AdCard
 * component is added whose fields point at the widgets that must react later. A rewarded card gets
 * a countdown plate as well as its button, other formats the button alone. The banner has no such
 * component and returns nothing.
 */
#include "content/services/HouseAdLooks.h"

#include "content/kit/Kit.h"
#include "platform/ads/AdCard.h"

namespace TavroZumbit {
namespace {

struct Poster {
    const char* picture;
    const char* heading;
    const char* slogan;
};

constexpr Poster kPosters[] = {
    {"pictures/ad_1", "Hit the road!", "One mechanic. One buggy.\nA whole tin army!"},
    {"pictures/ad_2", "To the rescue!", "The circus needs you.\nBring every friend home!"},
};

const Vec2 kFootAt{0, -760};

// The plate and the button share kFootAt and the size 620 by 176, so one can take the other's
// place. Nothing here hides either: the card holds both, as whileCounting and onceEarned. The
// seconds label starts empty and is filled through secondsLeft.
void AddCountdown(AdCard& card, kit::Parent screen) {
    Image& plate = kit::Panel(screen, "ui/panel_navy", kFootAt, {620, 176});
    card.whileCounting = plate.Object();
    kit::Icon(plate, "icons/coin", {-215, 6}, 110);
    kit::Label(plate, "Reward in", {10, 6}, 68, 320);
    card.secondsLeft = kit::Label(plate, "", {220, 6}, 100, 100);
    card.secondsLeft->color = kit::kGold;

    card.doneButton = kit::TextButton(screen, "Collect", {"green", "icons/coin", {620, 176}}, kFootAt, {});
    card.onceEarned = card.doneButton->Object();
}

} // namespace

AdCard& BuildAdCard(SceneObject& root, AdFormat format, int turn) {
    // Turns wrap round the posters: 0, 1, 2 give the first, the second and the first again. The
    // unsigned cast keeps even a negative turn inside the array.
    const Poster& poster = kPosters[size_t(turn) % std::size(kPosters)];
    Canvas& screen = kit::Screen(root, "AdCard", kit::depth::kAd);
    kit::Shade(screen, 1);
    kit::Backdrop(screen, "pictures/background_quiet");
    kit::Heading(screen, poster.heading, {0, 650}, 820, "ui/ribbon_yellow");
    kit::Picture(kit::Panel(screen, "ui/panel_plain", {0, 70}, {950, 962}), poster.picture, {0, 6});
    kit::Label(screen, poster.slogan, {0, -525}, 68, 960);
    kit::Label(kit::Panel(screen, "ui/pill", {-430, 855}, {140, 84}), "Ad", {}, 48, 120);

    auto& card = root.Add<AdCard>();
    card.closeButton = kit::PushButton(screen, "AdClose", "ui/button_close", {435, 855}, Vec2(130), {});
    if (format == AdFormat::Rewarded) {
        AddCountdown(card, screen);
    } else {
        card.doneButton = kit::TextButton(screen, "Play on", {"green", "icons/battle", {620, 176}}, kFootAt, {});
    }
    return card;
}

void BuildAdBanner(SceneObject& root, Vec2 size, BannerPlace place) {
    Image& strip = kit::Panel(kit::Screen(root, "AdBanner", kit::depth::kAd), "ui/panel_navy", {}, size);
    const Vec2 edge = place == BannerPlace::Top ? anchor::kTop : anchor::kBottom;
    strip.GetRect().Place(edge, {}, size);
    // Offsets count from the middle of the strip. At 1000 by 150 the icon sits at 75 - 500 + 20 =
    // -405, near the left edge, and the label is 1000 - 300 = 700 wide. The strip must be more
    // than twice as wide as it is tall, or no width is left for the label.
    kit::Icon(strip, "icons/ticket", {size.y / 2 - size.x / 2 + 20, 4}, size.y * 0.7f);
    kit::Label(strip, "Bring every friend home!", {size.y / 3, 4}, 60, size.x - 2 * size.y);
}

} // namespace TavroZumbit
