#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace platform {

/// A clip written in code, which moves properties of scene objects. It lasts until its latest key.
///
///     PropertyClip().Scale(panel, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}})
///                   .Drive(group, [&group](float alpha) { group.alpha = alpha; }, {{0, 0}, {0.2f, 1}})
class PropertyClip {
public:
    struct Key {
        float seconds;
        float value;
        Ease ease = Ease::InOutSine; ///< Of the way here from the key before.
    };
    using Keys = std::vector<Key>;

    /// Hands the keyed value to `set` for as long as `target` exists.
    PropertyClip& Drive(const Tracked& target, std::function<void(float)> set, Keys keys);
    /// The local scale, on all axes.
    PropertyClip& Scale(SceneObject& object, Keys keys);
    /// Degrees anticlockwise on the screen.
    PropertyClip& Roll(SceneObject& object, Keys keys);

    float Length() const { return length; }
    void Apply(float seconds) const;

private:
    struct Track {
        Ref<const Tracked> target;
        std::function<void(float)> set;
        Keys keys;
    };

    std::vector<Track> tracks;
    float length = 0;
};

} // namespace platform
