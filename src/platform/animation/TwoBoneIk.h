#pragma once

#include "platform/render/MeshRenderer.h"

namespace platform {

/// Bends a limb of a model, on top of its animation, so that the limb's end reaches for a target.
class TwoBoneIk final : public Poser {
public:
    /// `tip` names the limb's end, such as "HandR"; its parent and grandparent are the two bones.
    TwoBoneIk(MeshRenderer& body, std::string_view tip);

    Ref<SceneObject> target;
    float weight = 1; ///< 0 leaves the animation alone.
    /// The way the middle joint points, in the model's space. It starts as down, out and a little back.
    Vec3 bendDirection;

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void Apply(Pose& pose) const override;
    bool Moves(int node) const override { return node == upper || node == lower; }

    Ref<MeshRenderer> body;
    int end;
    int lower;
    int upper;
};

} // namespace platform
