/*
 * Arranges children in rows or grids during the Layout phase. Enabled layouts sit in one shared
 * list, which is applied in passes until nothing changes or the passes run out. Apply measures the
 * children, lets the subclass compute slots from those sizes, then aligns the slots in the padded
 * room and writes them to the children.
 */
#include "platform/ui/Layout.h"

#include "platform/paint/Rects.h"

namespace platform {
namespace {

/// Layouts within layouts resize each other; they settle in as many passes as they are deep.
constexpr int kMostPasses = 4;

struct LiveLayouts {
    LiveLayouts() {
        Engine::Current().On(Phase::Layout, [this] {
            for (int pass = 0; pass < kMostPasses; ++pass) {
                if (!ApplyAll()) break;
            }
        });
    }

    bool ApplyAll() const {
        bool changed = false;
        // The |= still calls Apply when an earlier layout has changed something, so a pass reaches
        // the whole list.
        for (Layout* layout : layouts) changed |= layout->Apply();
        return changed;
    }

    std::vector<Layout*> layouts;
};

} // namespace

bool Layout::Apply() {
    std::vector<Placed> next;
    std::vector<Vec2> sizes;
    for (const SceneObject* child : Object().Children()) {
        if (auto* rect = child->Find<UiRect>(); rect && child->IsActiveSelf()) {
            next.push_back({rect});
            sizes.push_back(rect->Size());
        }
    }
    const Arrangement arrangement = Arrange(sizes, Room().Size());
    if (fitsContent) {
        UiRect& own = UiRect::Of(Object());
        const Vec2 padded = arrangement.size + Vec2(padding.left + padding.right, padding.top + padding.bottom);
        Vec2 size = own.Size();
        // Only the growth axis follows the content; the other keeps the size it has.
        size[GrowthAxis()] = padded[GrowthAxis()];
        own.SetSize(size);
    }

    // Room is measured again because fitting may just have resized it. With 300 of room, a row of
    // 200 and a centred align, the corner lies 50 in.
    const Vec2 corner = PointIn(Room(), align) - arrangement.size * align;
    for (size_t i = 0; i < next.size(); ++i) {
        // An anchored position places the child's pivot, so the pivot's point within the slot is
        // what counts.
        next[i].position = corner + PointIn(arrangement.slots[i], next[i].child->Pivot());
        next[i].size = arrangement.slots[i].Size();
    }
    // The comparison is with the last arrangement, not with where the children are now, so one
    // that a tween has moved is left alone.
    if (next == placed) return false;
    placed = std::move(next);
    // Anchored at the origin, the children stay put when this rectangle changes size.
    const Vec2 origin = UiRect::Of(Object()).Pivot();
    for (const auto& [child, position, size] : placed) {
        child->SetAnchors(origin, origin).SetSize(size).SetAnchoredPosition(position);
    }
    return true;
}

Rect Layout::Room() const {
    const Rect& area = UiRect::Of(Object()).Area();
    return {area.min + Vec2(padding.left, padding.bottom), area.max - Vec2(padding.right, padding.top)};
}

void Layout::OnEnable() {
    Use<LiveLayouts>().layouts.push_back(this);
}

// The shared list holds plain pointers, so a layout has to leave it here before it can go away.
void Layout::OnDisable() {
    std::erase(Use<LiveLayouts>().layouts, this);
}

Layout::Arrangement RowLayout::Arrange(const std::vector<Vec2>& ownSizes, Vec2 room) const {
    // Without children, the unsigned count minus one would wrap around and the equal part would
    // divide by zero.
    if (ownSizes.empty()) return {};
    const int along = GrowthAxis();
    const float gaps = spacing * float(ownSizes.size() - 1);
    Vec2 equalPart = room;
    // With 320 of room, three children and a spacing of 10, the gaps take 20 and each child gets
    // 100.
    equalPart[along] = (room[along] - gaps) / float(ownSizes.size());
    const std::vector<Vec2> sizes = sharesRoom ? std::vector(ownSizes.size(), equalPart) : ownSizes;

    Arrangement row;
    row.size[along] = gaps;
    for (const Vec2& size : sizes) {
        row.size[along] += size[along];
        row.size[1 - along] = std::max(row.size[1 - along], size[1 - along]);
    }
    float passed = 0;
    for (const Vec2& size : sizes) {
        Vec2 corner = (row.size - size) * align;
        // Since y points up, a column starts at its top: in a height of 100, a first child 30 high
        // has its lower corner at 70.
        corner[along] = vertical ? row.size.y - passed - size.y : passed;
        row.slots.push_back({corner, corner + size});
        passed += size[along] + spacing;
    }
    return row;
}

Layout::Arrangement GridLayout::Arrange(const std::vector<Vec2>& sizes, Vec2) const {
    const int count = int(sizes.size());
    if (count == 0) return {};
    // Never wider than the number of children, so that a short single row is still aligned by its
    // real width.
    const int across = Clamp(columns, 1, count);
    const Vec2 pitch = cellSize + spacing;
    // The division rounds up: 5 children in 2 columns make 3 rows. The pitch counts a gap after
    // the last cell too, which is taken off again.
    Arrangement grid{{}, Vec2(across, (count + across - 1) / across) * pitch - spacing};
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = Vec2(0, grid.size.y - cellSize.y) + Vec2(i % across, -(i / across)) * pitch;
        grid.slots.push_back({corner, corner + cellSize});
    }
    return grid;
}

} // namespace platform
