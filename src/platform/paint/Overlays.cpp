/*
 * Puts the shown overlays in painting order and paints them, and works out where objects on a
 * canvas lie on the screen. Paint takes its list from Sorted, which drops what a disabled plane
 * hides and ranks the rest by layer, order and hierarchy. Both the hiding and the choice of a root
 * plane are settled by walking up the parents.
 */
#include "platform/paint/Overlays.h"

#include <tuple>

#include "platform/input/Input.h"
#include "platform/paint/Painter.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

bool IsShown(const SceneObject& object) {
    const auto* plane = object.Find<ScreenPlane>();
    return (!plane || plane->IsEnabled()) && (!object.Parent() || IsShown(*object.Parent()));
}

/// The object's index among its siblings, after those of everything above it.
std::vector<ptrdiff_t> HierarchyPath(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const auto& siblings = parent ? parent->Children() : Use<World>().Roots();
    std::vector<ptrdiff_t> path = parent ? HierarchyPath(*parent) : std::vector<ptrdiff_t>{};
    // Paths compare element by element, and a parent's path begins its children's: {0} comes
    // before {0, 1}, and that before {1}. Parents are therefore painted beneath their children.
    path.push_back(std::ranges::find(siblings, &object) - siblings.begin());
    return path;
}

} // namespace

ScreenPlane* RootPlane(const SceneObject& object) {
    ScreenPlane* above = object.Parent() ? RootPlane(*object.Parent()) : nullptr;
    return above ? above : object.Find<ScreenPlane>();
}

Mat4 LocalToScreen(const SceneObject& object) {
    const ScreenPlane* plane = RootPlane(object);
    const SceneObject* root = plane ? &plane->Object() : nullptr;
    Mat4 pose{1};
    // Stops short of the root plane, whose own pose plays no part. Without a plane the walk goes
    // on through the topmost ancestor.
    for (const SceneObject* at = &object; at != root; at = at->Parent()) {
        pose = PoseMatrix(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * pose;
    }
    // Moves the origin from the centre of the screen to its lower left corner, where the painter
    // counts from.
    pose[3] += Vec4(kReferenceScreen / 2.0f, 0, 0);
    return pose;
}

void Overlays::Remove(const Overlay& overlay) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.overlay == &overlay; });
}

std::vector<Overlay*> Overlays::Sorted() const {
    using Rank = std::tuple<ptrdiff_t, int, std::vector<ptrdiff_t>>;
    std::vector<std::pair<Rank, Overlay*>> ranked;
    for (const auto& [owner, overlay] : entries) {
        const SceneObject& object = owner->Object();
        if (!IsShown(object)) continue;
        const Sorting sorting = overlay->OverlaySorting();
        const auto layer = std::ranges::find(layers, sorting.layer);
        // Hidden overlays have been skipped by now, so an unknown layer fails only once its
        // overlay is shown.
        if (layer == layers.end()) {
            Fail("the object \"" + object.name + "\" sorts on an unknown layer, \"" + sorting.layer + "\"");
        }
        ranked.emplace_back(Rank{layer - layers.begin(), sorting.order, HierarchyPath(object)}, overlay);
    }
    // Only ranks are compared, so overlays of equal rank, such as two on one object, keep the
    // order in which they were added.
    std::ranges::stable_sort(ranked, {}, &std::pair<Rank, Overlay*>::first);

    std::vector<Overlay*> sorted;
    sorted.reserve(ranked.size());
    for (const auto& [rank, overlay] : ranked) sorted.push_back(overlay);
    return sorted;
}

void Overlays::Paint(Painter& painter) const {
    const auto reset = [&painter] {
        painter.SetSpace(PaintSpace::Screen);
        painter.SetClip({});
    };
    // The list is a copy, so entries may change during painting without disturbing the loop, but
    // the overlays in it must live until it ends. Each starts from a reset, so no space or clip
    // leaks into the next.
    for (Overlay* overlay : Sorted()) {
        reset();
        overlay->PaintOverlay(painter);
    }
    reset();
    onPainted(painter);
    painter.Flush();
}

} // namespace platform
