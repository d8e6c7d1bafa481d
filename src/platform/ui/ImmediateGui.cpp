/*
 * Collects labels while a frame runs and paints them once the overlays are done. The Present phase
 * moves the collected labels to the shown ones and leaves the collection empty, so a label that is
 * not asked for again disappears.
 */
#include "platform/ui/ImmediateGui.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/paint/Overlays.h"
#include "platform/scene/Engine.h"

namespace platform {
namespace {

constexpr float kBoldOutline = 0.07f;

} // namespace

ImmediateGui::ImmediateGui() {
    Engine::Current().On(Phase::Present, [this] { shown = std::exchange(asked, {}); });
    Use<Overlays>().onPainted.Add(*this, [this](Painter& painter) { Paint(painter); });
}

void ImmediateGui::Paint(Painter& painter) const {
    for (const auto& [box, text, style] : shown) {
        Lettering label;
        label.text = text;
        label.fontSize = float(style.fontSize);
        label.align = style.alignment;
        label.style.outlineWidth = style.bold ? kBoldOutline : 0;
        // Turns y from down to up: on a screen 1000 high, a box at y 10 with height 30 has its
        // lower corner at 960.
        const Vec2 corner{box.x, kReferenceScreen.y - box.y - box.height};
        label.PaintLetters(painter, Mat4{1}, {corner, corner + Vec2(box.width, box.height)}, style.color);
    }
}

} // namespace platform
