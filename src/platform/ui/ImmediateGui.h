#pragma once

#include "platform/core/Ref.h"
#include "platform/paint/Lettering.h"

namespace platform {

/// In reference pixels from the screen's top left corner, with y down.
struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct GuiStyle {
    int fontSize = 24;
    bool bold = false; ///< The one face is heavy already; bold adds a dark outline.
    TextAlign alignment = TextAlign::UpperLeft;
    Color color = kWhite;
};

/// Labels that are asked for anew in every OnImmediateGui step. They are painted over everything else, in the next
/// picture that is drawn.
class ImmediateGui : public Tracked {
public:
    struct Entry {
        GuiRect box;
        std::string text;
        GuiStyle style;
    };

    ImmediateGui();

    void Label(GuiRect box, std::string text, const GuiStyle& style) { asked.push_back({box, std::move(text), style}); }
    /// Those of the last whole frame.
    const std::vector<Entry>& Shown() const { return shown; }

private:
    void Paint(Painter& painter) const;

    std::vector<Entry> asked, shown;
};

} // namespace platform
