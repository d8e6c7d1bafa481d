#pragma once

#include "platform/paint/Overlays.h"

namespace platform {

class Camera;
class Graphic;
class UiRect;
struct Placement;

/// Paints the graphics below it, parents before children, and lets them take hits; disabled, it does neither.
///
/// A root canvas is as large as the reference screen, and poses its own object so that it fills its camera's view,
/// which gives everything on it a world position. A nested one is painted in its parent's turn until it is given a
/// sorting of its own.
class Canvas final : public ScreenPlane, public Overlay {
public:
    /// Takes effect at once. A canvas without a camera stays where it is and is still painted.
    void SetCamera(Ref<Camera> value);
    /// The root canvas's camera, if it still exists.
    Camera* GetCamera() const;

    Canvas& SetSorting(std::string_view layer, int order);
    Sorting OverlaySorting() const override { return sorting; }

    /// A root canvas's is the reference screen, with the pivot at the centre.
    UiRect& GetRect() const;
    bool IsRoot() const;
    /// Whether it has a turn of its own in the painting order.
    bool SortsItself() const { return hasOwnSorting || IsRoot(); }

    /// Calls `visit` with each enabled graphic that is painted in this canvas's turn, the bottom one first.
    void VisitGraphics(const std::function<void(Graphic&, const Placement&)>& visit) const;

private:
    friend class CanvasFollower;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void PaintOverlay(Painter& painter) override;
    void FollowCamera();

    Ref<Camera> camera;
    Sorting sorting;
    bool hasOwnSorting = false;
};

} // namespace platform
