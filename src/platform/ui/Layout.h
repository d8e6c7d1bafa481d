#pragma once

#include "platform/paint/Sprite.h"
#include "platform/ui/UiRect.h"

namespace platform {

/// Places the rectangles of its object's active children, once a frame before drawing. It touches them only when the
/// arrangement changes, so a tween may move one in between.
class Layout : public Component {
public:
    Borders padding;
    Vec2 align = anchor::kCenter; ///< Where the children gather when there is room to spare.
    /// Gives its own rectangle the length that the children need: a row's width, a column's or grid's height.
    bool fitsContent = false;

    /// Arranges the children now, and says whether that changed anything.
    bool Apply();

protected:
    struct Arrangement {
        std::vector<Rect> slots; ///< From the lower left corner of the whole.
        Vec2 size;
    };

    /// `sizes` are the children's own, and `room` is what the padding leaves.
    virtual Arrangement Arrange(const std::vector<Vec2>& sizes, Vec2 room) const = 0;
    /// 0 when it grows along x, 1 along y.
    virtual int GrowthAxis() const = 0;

private:
    struct Placed {
        Ref<UiRect> child;
        Vec2 position;
        Vec2 size;

        bool operator==(const Placed&) const = default;
    };

    Rect Room() const;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Placed> placed;
};

/// Children side by side from the left, or one below another from the top.
class RowLayout final : public Layout {
public:
    bool vertical = false;
    float spacing = 0;
    bool sharesRoom = false; ///< Resizes the children to equal parts of the whole rectangle.

private:
    Arrangement Arrange(const std::vector<Vec2>& sizes, Vec2 room) const override;
    int GrowthAxis() const override { return vertical ? 1 : 0; }
};

/// Children in equal cells, row by row from the top left.
class GridLayout final : public Layout {
public:
    int columns = 2;
    Vec2 cellSize{100};
    Vec2 spacing;

private:
    Arrangement Arrange(const std::vector<Vec2>& sizes, Vec2 room) const override;
    int GrowthAxis() const override { return 1; }
};

} // namespace platform
