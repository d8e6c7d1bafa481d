/*
 * Works out each bone's pose from keyed animations and paints the sprites in one pass over
 * `bones`. Play picks an animation and rewinds `elapsed`, which OnFrame advances. Paint then asks
 * PoseOf for each bone's local pose at that time and combines it with the parent's matrix and
 * alpha, so parents must stand earlier in the list.
 */
#include "platform/ui/Skeleton2D.h"

#include "platform/paint/Painter.h"
#include "platform/tween/Ease.h"

namespace platform {
namespace {

Skeleton2D::Pose Sample(const std::vector<Skeleton2D::Key>& keys, float seconds) {
    // Finds the first key strictly later than `seconds`. A time that equals a key's starts the
    // next span, and `end - start` below stays above 0 even if two keys share a time.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Skeleton2D::Key::seconds);
    if (next == keys.begin()) return keys.front().pose;
    if (next == keys.end()) return keys.back().pose;
    const auto& [start, from] = *(next - 1);
    const auto& [end, to] = *next;
    // Between keys at 0.2 and 0.6, a time of 0.3 is a share of 0.25 before easing.
    const float t = Evaluate(Ease::InOutSine, (seconds - start) / (end - start));
    return {Lerp(from.position, to.position, t), Lerp(from.degrees, to.degrees, t), Lerp(from.scale, to.scale, t),
            Lerp(from.alpha, to.alpha, t)};
}

} // namespace

void Skeleton2D::Play(std::string_view animation) {
    // The check comes before any change, so after an unknown name the current animation is still
    // set.
    if (!animations.contains(animation)) {
        Fail("the skeleton \"" + Object().name + "\" has no animation named \"" + std::string(animation) + "\"");
    }
    playing = animation;
    elapsed = 0;
}

Skeleton2D::Pose Skeleton2D::PoseOf(const Bone& bone) const {
    const auto animation = animations.find(playing);
    if (animation == animations.end()) return bone.rest;
    const auto& [seconds, tracks] = animation->second;
    const auto track = tracks.find(bone.name);
    if (track == tracks.end() || track->second.empty()) return bone.rest;
    // Wraps the time: with a length of 2, an elapsed 5 samples at 1. A length of 0 stays at time
    // 0, since fmod by 0 gives NaN.
    return Sample(track->second, seconds > 0 ? std::fmod(elapsed, seconds) : 0);
}

void Skeleton2D::Paint(Painter& painter, const Mat4& toScreen, Color tint) const {
    struct Posed {
        Mat4 matrix;
        float alpha;
    };
    // The object itself is entered under the empty name, so a bone without a parent hangs from it.
    // The keys are views of the bones' own names.
    std::map<std::string_view, Posed> posed{{"", {toScreen, tint.a}}};
    for (const Bone& bone : bones) {
        const auto parent = posed.find(bone.parent);
        if (parent == posed.end()) Fail("the bone \"" + bone.name + "\" comes before its parent");
        const Pose pose = PoseOf(bone);
        const Mat4 local = PoseMatrix(Vec3(pose.position, 0), AngleAxis(pose.degrees, kForward), Vec3(pose.scale));
        const Posed own{parent->second.matrix * local, parent->second.alpha * pose.alpha};
        posed.emplace(bone.name, own);

        const Vec2 size = bone.sprite.Size();
        // Puts the pivot on the bone's origin: a sprite 40 wide with a pivot of 0.25 spans -10 to
        // 30.
        painter.Stretch(bone.sprite, own.matrix, {-size * bone.pivot, size * (1.0f - bone.pivot)},
                        {Vec3(tint), own.alpha});
    }
}

} // namespace platform
