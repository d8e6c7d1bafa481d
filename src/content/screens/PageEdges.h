#pragma once

#include "content/kit/Kit.h"

namespace TavroZumbit {

/// The soft edge under which a page's content leaves the screen at the top, or goes under the footer.
/// It is unseen until its page has been opened.
inline Image& AddPageEdge(SceneObject& page, bool atTop, float height) {
    const float y = atTop ? 960 - height / 2 : -760 + height / 2;
    Image& edge =
        kit::Picture(page, atTop ? "ui/fade_top" : "ui/fade_bottom", {0, y}, {UiRect::Of(page).Width(), height});
    edge.color = Rgb(0x1E4CB4, 0);
    return edge;
}

} // namespace TavroZumbit
