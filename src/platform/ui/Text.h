#pragma once

#include "platform/paint/Lettering.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// A label in its rectangle; see Lettering for `text`, `fontSize` and the rest. It takes no hits unless told to.
class Text final : public Graphic, public Lettering {
public:
    Text() { takesHits = false; }

    void Paint(Painter& painter, const Mat4& toScreen, Color tint) const override {
        PaintLetters(painter, toScreen, GetRect().Area(), tint);
    }
};

} // namespace platform
