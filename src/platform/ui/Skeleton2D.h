#pragma once

#include <map>

#include "platform/paint/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// A small figure of sprites on bones, with named, looping animations. It takes no hits. To sort it apart from the
/// canvas it is on, give its object a canvas of its own.
class Skeleton2D final : public Graphic {
public:
    /// Relative to the parent bone, or to the object.
    struct Pose {
        Vec2 position;
        float degrees = 0; ///< Anticlockwise.
        float scale = 1;
        float alpha = 1;
    };

    struct Bone {
        std::string name;
        std::string parent;           ///< An earlier bone, or none.
        Sprite sprite;                ///< Painted at its native size; may be none.
        Vec2 pivot = anchor::kCenter; ///< The point of the sprite that lies on the bone's origin.
        Pose rest;
    };

    struct Key {
        float seconds;
        Pose pose;
    };

    struct Animation {
        float seconds = 1;
        /// Keys in time order by bone name, eased in and out. A bone without keys is at rest.
        std::map<std::string, std::vector<Key>> tracks;
    };

    Skeleton2D() { takesHits = false; }

    std::vector<Bone> bones; ///< In painting order.
    std::map<std::string, Animation, std::less<>> animations;
    float timeScale = 1;

    /// Starts an animation from its beginning. An unknown name is a Failure.
    void Play(std::string_view animation);
    const std::string& Playing() const { return playing; }
    Pose PoseOf(const Bone& bone) const;

    void Paint(Painter& painter, const Mat4& toScreen, Color tint) const override;

private:
    void OnFrame() override { elapsed += GameClock().delta * timeScale; }

    std::string playing;
    float elapsed = 0;
};

} // namespace platform
