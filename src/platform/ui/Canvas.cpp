/*
 * Poses root canvases in front of their camera and walks the objects below a canvas, to paint the
 * graphics or hand them to a visitor. The walk starts at each canvas with a turn of its own and
 * carries a Placement down: the screen matrix, and the alpha, clip and hit flag that groups and
 * graphics on the way can only narrow. Painting and VisitAllGraphics share this walk, so they
 * agree on the order.
 */
#include "platform/ui/Canvas.h"

#include "platform/input/Input.h"
#include "platform/paint/Painter.h"
#include "platform/paint/Rects.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

/// A canvas stands where a perspective camera's view is this high, and so does one that has never had a camera.
constexpr float kViewHeight = 10;
// An orthographic view is equally high at every distance, so this settles the depth and not the
// size.
constexpr float kOrthographicDistance = 10;

void ApplyGroup(const SceneObject& object, Placement& placement) {
    if (const auto* group = object.Find<CanvasGroup>(); group && group->IsEnabled()) {
        placement.alpha *= Clamp01(group->alpha);
        // Once one group refuses hits, no group further down can allow them again.
        placement.takesHits &= group->takesHits;
    }
}

void ApplyClip(const Graphic& graphic, Placement& placement) {
    if (!graphic.ClipsChildren()) return;
    const Rect bounds = BoundsOf(placement.toScreen, graphic.GetRect().Area());
    placement.clip = placement.clip ? Intersection(*placement.clip, bounds) : bounds;
}

/// What the objects above `object` make of it.
Placement PlacementOf(const SceneObject& object) {
    Placement placement;
    if (const SceneObject* parent = object.Parent()) {
        // Collects from the root down. The group and clips of the object itself are left out,
        // since Visit applies them.
        placement = PlacementOf(*parent);
        ApplyGroup(*parent, placement);
        for (const auto& component : parent->Components()) {
            if (auto* graphic = dynamic_cast<Graphic*>(component.get())) ApplyClip(*graphic, placement);
        }
    }
    placement.toScreen = LocalToScreen(object);
    return placement;
}

// The placement comes by value, so what one branch changes does not reach its siblings.
void Visit(const SceneObject& object, Placement placement, const GraphicVisitor& visit) {
    ApplyGroup(object, placement);
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            if (graphic->IsLive()) visit(*graphic, placement);
            // Follows the visit, so that a graphic is not cut by its own clip, while later
            // graphics of the object and its children are.
            ApplyClip(*graphic, placement);
        }
    }
    if (placement.clip && IsEmpty(*placement.clip)) return;

    const Mat4 toScreen = placement.toScreen;
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        // A disabled canvas hides its whole branch. One that sorts itself is visited in its own
        // turn and would otherwise be painted twice.
        if (const auto* nested = child->Find<Canvas>(); nested && (!nested->IsEnabled() || nested->SortsItself())) {
            continue;
        }
        placement.toScreen = toScreen * PoseMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Visit(*child, placement, visit);
    }
}

Canvas& RootOf(const Canvas& canvas) {
    // The cast is not checked: the root plane has to be a Canvas.
    return static_cast<Canvas&>(*RootPlane(canvas.Object()));
}

} // namespace

void Canvas::SetCamera(Ref<Camera> value) {
    // Only a root follows a camera, so a nested canvas passes the camera up.
    Canvas& root = RootOf(*this);
    root.camera = value;
    root.FollowCamera();
}

Canvas& Canvas::SetSorting(std::string_view layer, int order) {
    sorting = {std::string(layer), order};
    hasOwnSorting = true;
    return *this;
}

UiRect& Canvas::GetRect() const {
    if (!rect) rect = UiRect::Of(Object());
    return *rect;
}

bool Canvas::IsRoot() const {
    return RootPlane(Object()) == this;
}

void Canvas::VisitGraphics(const GraphicVisitor& visit) const {
    // A nested canvas without a sorting is covered by the walk from above. One with a sorting
    // still takes on the groups and clips above it through PlacementOf.
    if (SortsItself()) Visit(Object(), PlacementOf(Object()), visit);
}

void Canvas::OnCreate() {
    GetRect();
    // The size for a canvas without a camera; FollowCamera replaces it where there is one.
    if (IsRoot()) SetWorldScale(kViewHeight / kReferenceScreen.y);
    FollowCamera();
}

void Canvas::OnEnable() {
    Use<Overlays>().Add(*this, *this);
    FollowCamera();
}

void Canvas::OnDisable() {
    Use<Overlays>().Remove(*this);
}

void Canvas::PaintOverlay(Painter& painter) {
    VisitGraphics([&painter](const Graphic& graphic, const Placement& placement) {
        const Color tint{Vec3(graphic.color), Clamp01(graphic.color.a) * placement.alpha};
        // Only painting passes over what is fully transparent; other visitors still get it.
        if (tint.a <= 0) return;
        painter.SetClip(placement.clip);
        graphic.Paint(painter, placement.toScreen, tint);
    });
}

void Canvas::FollowCamera() {
    if (!camera || !IsRoot()) return;
    const bool flat = camera->orthographic;
    // Half the view's height over the tangent of half the angle: 60 degrees give 5 / 0.577, about
    // 8.66 units.
    const float distance = flat ? kOrthographicDistance : kViewHeight / 2 / std::tan(Radians(camera->fieldOfView) / 2);
    const SceneObject& eye = camera->Object();
    Object().SetPosition(eye.Position() + eye.Forward() * distance).SetRotation(eye.Rotation());
    SetWorldScale((flat ? 2 * camera->orthographicSize : kViewHeight) / kReferenceScreen.y);
}

void Canvas::SetWorldScale(float unitsPerPixel) {
    const SceneObject* parent = Object().Parent();
    // Divides out the parent's scale: 0.01 units per pixel under a parent of scale 2 make a local
    // scale of 0.005.
    Object().SetLocalScale(Ratio(unitsPerPixel, parent ? parent->Scale().y : 1));
}

void VisitAllGraphics(const GraphicVisitor& visit) {
    for (const Overlay* overlay : Use<Overlays>().Sorted()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(overlay)) canvas->VisitGraphics(visit);
    }
}

} // namespace platform
