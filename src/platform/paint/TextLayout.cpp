/*
 * Turns tagged text into placed letters and icons. ReadItems makes a flat list of items with their
 * ems and advances, Paragraph breaks it into lines, and ShrunkScale repeats the breaking until it
 * finds a scale for the box. The constructor then breaks the lines at that scale and walks them
 * from the top down, moving a pen along each. Items and lines keep their unscaled measures; the
 * scale is applied when they are placed. Lines are spans into the list of items, which must
 * outlive them.
 */
#include "platform/paint/TextLayout.h"

#include <charconv>
#include <optional>
#include <span>

#include "platform/paint/Font.h"
#include "platform/scene/Engine.h"

namespace platform {
namespace {

/// Ems of room above the capitals and below the baseline. They are equal, so that capitals and digits centre exactly.
constexpr float kLineMargin = 0.22f;
constexpr float kIconEms = 1.15f;
/// Wrapped text is tried at sizes that fall by this factor until it fits.
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.1f;

struct Tag {
    enum class Kind { Size, EndSize, Sprite };

    Kind kind;
    // The size for Size, an index into the sprites for Sprite, unused for EndSize.
    float value;
    size_t length;
};

/// The tag that `text` starts with, if any.
std::optional<Tag> ReadTag(std::string_view text) {
    constexpr std::string_view kEndSize = "</size>";
    constexpr std::pair<std::string_view, Tag::Kind> kOpenings[] = {{"<size=", Tag::Kind::Size},
                                                                    {"<sprite=", Tag::Kind::Sprite}};
    if (text.starts_with(kEndSize)) return Tag{Tag::Kind::EndSize, 0, kEndSize.size()};
    for (const auto& [opening, kind] : kOpenings) {
        if (!text.starts_with(opening)) continue;
        float value = 0;
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data() + opening.size(), last, value, std::chars_format::fixed);
        // The number must run right up to the `>`, so `<size=12px>` stays text.
        if (error == std::errc{} && end != last && *end == '>' && std::isfinite(value) && value >= 0) {
            return Tag{kind, value, size_t(end + 1 - text.data())};
        }
    }
    return {};
}

/// Hands over the runs of plain text and the tags, in order.
template <class OnText, class OnTag>
void Scan(std::string_view text, const OnText& onText, const OnTag& onTag) {
    while (!text.empty()) {
        const auto tag = ReadTag(text);
        // A `<` at 0 that begins no tag is text, so the search starts at 1; otherwise the run
        // would be empty and the loop would not end. `a<b` arrives as `a`, then `<b`.
        const size_t length = tag ? tag->length : std::min(text.find('<', 1), text.size());
        tag ? onTag(*tag) : onText(text.substr(0, length));
        text.remove_prefix(length);
    }
}

/// A character or an inline sprite, before any shrinking.
struct Item {
    char32_t character = 0;
    // Points into the settings, which must outlive the items.
    const Sprite* icon = nullptr;
    float em = 0;
    float advance = 0;
};

std::vector<Item> ReadItems(const TextSettings& settings) {
    const Font& font = Use<Font>();
    std::vector<Item> items;
    // A stack of open sizes, with the label's own at the bottom.
    std::vector<float> ems{settings.fontSize * settings.fontScale};
    const auto addText = [&](std::string_view text) {
        for (const char32_t character : DecodeUtf8(text)) {
            // Kerning adjusts the advance of the item before, at that item's em.
            if (!items.empty()) items.back().advance += font.Kern(items.back().character, character) * items.back().em;
            items.push_back({character, nullptr, ems.back(), font.Advance(character) * ems.back()});
        }
    };
    const auto addTag = [&](const Tag& tag) {
        if (tag.kind == Tag::Kind::Size) {
            ems.push_back(tag.value * settings.fontScale);
        } else if (tag.kind == Tag::Kind::EndSize) {
            // A stray closing tag must not remove the last size, which `ems.back()` relies on.
            if (ems.size() > 1) ems.pop_back();
        } else if (tag.value < float(settings.sprites.size())) {
            // A fraction is dropped, so 1.5 picks sprite 1. An index past the list adds no item.
            const Sprite& icon = settings.sprites[size_t(tag.value)];
            items.push_back({0, &icon, ems.back(), kIconEms * ems.back() * Ratio(icon.Size().x, icon.Size().y)});
        }
    };
    Scan(settings.text, addText, addTag);
    return items;
}

struct Line {
    std::span<const Item> items;
    float width = 0;
    float em = 0; ///< Of its largest item.
};

// Trailing spaces go first, so that they do not count in the width or shift the alignment. An
// empty line takes `emptyEm`, and so keeps its height.
Line MakeLine(std::span<const Item> items, float emptyEm) {
    while (!items.empty() && items.back().character == ' ') items = items.first(items.size() - 1);
    Line line{items, 0, items.empty() ? emptyEm : 0};
    for (const Item& item : items) {
        line.width += item.advance;
        line.em = std::max(line.em, item.em);
    }
    return line;
}

/// How many of `items` go on the next line. The one after them is the break or space that ends it.
size_t LineLength(std::span<const Item> items, float maxWidth) {
    // 0 means none yet. A space at index 0 is no place to break, as the line would be empty.
    size_t lastSpace = 0;
    float width = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].character == '\n') return i;
        width += items[i].advance;
        if (items[i].character == ' ') {
            lastSpace = i;
        } else if (width > maxWidth && lastSpace > 0) {
            // With advances of 1 and a limit of 4, `aa bb` exceeds it at the last letter and
            // breaks at index 2. A word with no such space before it overflows unsplit.
            return lastSpace;
        }
    }
    return items.size();
}

struct Paragraph {
    Paragraph(std::span<const Item> items, const TextSettings& settings, float boxWidth)
        : lineEms((Use<Font>().CapHeight() + 2 * kLineMargin) * settings.lineSpacing) {
        while (!items.empty()) {
            const size_t length = LineLength(items, settings.wraps ? boxWidth : INFINITY);
            const Line& line = lines.emplace_back(MakeLine(items.first(length), items.front().em));
            size = {std::max(size.x, line.width), size.y + line.em * lineEms};
            // Skips the break or space as well. A break at the very end therefore adds no further
            // line.
            items = items.subspan(std::min(length + 1, items.size()));
        }
    }

    /// The largest scale, up to 1, at which it fits. A side of 0 sets no limit.
    float FittingScale(Vec2 box) const {
        float scale = 1;
        for (const int axis : {0, 1}) {
            if (box[axis] > 0 && size[axis] > box[axis]) scale = std::min(scale, box[axis] / size[axis]);
        }
        return scale;
    }

    // The height of a line per em of its largest item.
    float lineEms;
    std::vector<Line> lines;
    Vec2 size;
};

float ShrunkScale(std::span<const Item> items, const TextSettings& settings, Vec2 box) {
    // Without wrapping the lines are the same at every scale, so one measurement is enough.
    if (!settings.wraps) return Paragraph(items, settings, box.x).FittingScale(box);
    float scale = 1;
    // Shrinking the text is the same as widening the box: at a scale of 0.5, a box 100 wide breaks
    // lines at 200. The lower limit ends the search for text that never fits.
    while (scale > kSmallestShrink && Paragraph(items, settings, box.x / scale).FittingScale(box) < scale) {
        scale *= kShrinkStep;
    }
    return scale;
}

/// The alignment as shares of the spare room to the left and below.
Vec2 Shares(TextAlign align) {
    // Value 5 is column 2 of row 1, which gives (1, 0.5): right, and halfway up.
    const int column = int(align) % 3, row = int(align) / 3;
    return {float(column) / 2, 1 - float(row) / 2};
}

} // namespace

TextLayout::TextLayout(const TextSettings& settings, Vec2 box) {
    const std::vector<Item> items = ReadItems(settings);
    const float scale = settings.shrinksToFit ? ShrunkScale(items, settings, box) : 1;
    const Paragraph paragraph(items, settings, box.x / scale);
    size = paragraph.size * scale;

    const float capHeight = Use<Font>().CapHeight();
    const Vec2 shares = Shares(settings.align);
    // A box 100 high with 40 of text and a share of 0.5 gives 30 + 40 = 70. Text higher than the
    // box makes the spare room negative, and sticks out by the same shares.
    float top = (box.y - size.y) * shares.y + size.y;
    for (const Line& line : paragraph.lines) {
        const float height = line.em * scale * paragraph.lineEms;
        Vec2 pen{(box.x - line.width * scale) * shares.x, top - (height + capHeight * line.em * scale) / 2};
        for (const Item& item : line.items) {
            const float em = item.em * scale;
            if (item.icon) {
                // Centres the icon on the height of the capitals, so one taller than they are
                // reaches below the baseline.
                const Vec2 corner = pen + Vec2(0, (capHeight - kIconEms) * em / 2);
                icons.push_back({*item.icon, {corner, corner + Vec2(item.advance * scale, kIconEms * em)}});
            } else if (item.character > ' ') {
                letters.push_back({item.character, pen, em});
            }
            // Spaces move the pen too, though they leave no letter.
            pen.x += item.advance * scale;
        }
        top -= height;
    }
}

// Shares Scan with the layout, so both agree on what is a tag.
std::string WithoutTags(std::string_view text) {
    std::string plain;
    Scan(
        text, [&plain](std::string_view run) { plain += run; }, [](const Tag&) {});
    return plain;
}

} // namespace platform
