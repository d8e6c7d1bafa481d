#pragma once

#include "platform/scene/Template.h"

namespace platform {

/// One loading of a scene. Loading the same scene again gives a different one.
struct Scene {
    std::string name;
    int serial = 0; ///< 0 for no scene.

    bool operator==(const Scene&) const = default;
};

struct SceneDefinition {
    std::string name;
    /// The children it gives its argument become the scene's root objects.
    Builder build;
    /// Slow work, such as reading assets, done a piece a frame while the old scene still runs.
    std::vector<Action> preparations;
};

/// How far a scene load has come.
struct SceneLoad {
    float progress = 0; ///< 0 to 1.
    bool isDone = false;
};

/// The game's scenes, and the switch from one to the next. Names match whatever their case.
class Scenes {
public:
    Scenes();

    void Add(SceneDefinition definition);

    /// Starts to replace the active scene. The load is done once the new scene has had its first-frame steps.
    /// Loads asked for meanwhile follow in turn.
    std::shared_ptr<const SceneLoad> Load(std::string_view name);

    const Scene& Active() const { return active; }

    Event<> onLeaving; ///< The active scene is about to be destroyed; all of it can still be used.

private:
    struct Request {
        SceneDefinition definition;
        std::shared_ptr<SceneLoad> load;
        size_t prepared = 0;
    };

    void Advance();

    std::vector<SceneDefinition> definitions;
    std::vector<Request> requests;
    Scene active;
};

} // namespace platform
