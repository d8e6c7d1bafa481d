#pragma once

#include "platform/paint/Overlays.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Camera;
class Graphic;
struct Placement;

using GraphicVisitor = std::function<void(Graphic&, const Placement&)>;

/// Paints the graphics below it, parents before children, and lets them take hits; disabled, it does neither.
///
/// A root canvas is as large as the reference screen, and poses its own object so that it fills its camera's view,
/// which gives everything on it a world position. A nested one is painted in its parent's turn until it is given a
/// sorting of its own.
class Canvas final : public ScreenPlane, public Overlay {
public:
    /// Takes effect at once. A canvas without a camera stays where it is and is still painted.
    void SetCamera(Ref<Camera> value);

    Canvas& SetSorting(std::string_view layer, int order);
    Sorting OverlaySorting() const override { return sorting; }

    /// A root canvas's is the reference screen, with the pivot at the centre.
    UiRect& GetRect() const;
    bool IsRoot() const;
    /// Whether it has a turn of its own in the painting order.
    bool SortsItself() const { return hasOwnSorting || IsRoot(); }

    /// Calls `visit` with each enabled graphic that is painted in this canvas's turn, the bottom one first.
    void VisitGraphics(const GraphicVisitor& visit) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override { FollowCamera(); }
    void OnDisable() override;
    void PaintOverlay(Painter& painter) override;
    void FollowCamera();
    void SetWorldScale(float unitsPerPixel);

    Ref<Camera> camera;
    mutable Ref<UiRect> rect;
    Sorting sorting;
    bool hasOwnSorting = false;
};

/// The graphics of every canvas that is shown, the bottom one first.
void VisitAllGraphics(const GraphicVisitor& visit);

} // namespace platform
