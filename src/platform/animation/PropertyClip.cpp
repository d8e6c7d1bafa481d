/*
 * Samples keyed curves and hands the values to setters on scene objects. Scale and Roll wrap a
 * setter and pass it to Drive, which checks and stores the track; Apply later samples the stored
 * tracks at one time.
 */
#include "platform/animation/PropertyClip.h"

#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// Needs at least one key, which Drive sees to. Before the first key its value holds, and after the
// last key that one's. With keys {0, 0.6} and {0.3, 1}, 0.15 seconds gives a share of 0.5, which
// the later key's ease then bends.
float ValueAt(const PropertyClip::Keys& keys, float seconds) {
    // The key found is strictly later than `seconds`, so the division below is never by zero, even
    // where two keys share a time.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &PropertyClip::Key::seconds);
    if (next == keys.begin()) return next->value;
    const PropertyClip::Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    const float share = (seconds - last.seconds) / (next->seconds - last.seconds);
    return Lerp(last.value, next->value, Evaluate(next->ease, share));
}

} // namespace

PropertyClip& PropertyClip::Drive(const Tracked& target, std::function<void(float)> set, Keys keys) {
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::seconds)) {
        Fail("a property clip needs keys, in the order of their times");
    }
    length = std::max(length, keys.back().seconds);
    tracks.push_back({&target, std::move(set), std::move(keys)});
    return *this;
}

PropertyClip& PropertyClip::Scale(SceneObject& object, Keys keys) {
    return Drive(
        object, [&object](float scale) { object.SetLocalScale(scale); }, std::move(keys));
}

PropertyClip& PropertyClip::Roll(SceneObject& object, Keys keys) {
    const auto roll = [&object](float degrees) { object.SetLocalRotation(AngleAxis(degrees, kForward)); };
    return Drive(object, roll, std::move(keys));
}

void PropertyClip::Apply(float seconds) const {
    for (const Track& track : tracks) {
        if (track.target) track.set(ValueAt(track.keys, seconds));
    }
}

} // namespace platform
