#pragma once

#include <functional>

#include "foundation/Game.h"
#include "foundation/model/Enumerations.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace TavroZumbit {

/// Has the look of something that appears in mid-fight spring up from the road.
class Entrance final : public Component {
public:
    /// `spawnType` is asked on the first frame, once the level has handed over its entry.
    explicit Entrance(std::function<ObstacleSpawnType()> spawnType) : spawnType(std::move(spawnType)) {}

private:
    static constexpr float kSeconds = 0.35f;

    void OnFirstFrame() override {
        if (spawnType() != ObstacleSpawnType::SpawnByTime) return;
        tween::Scale(Object().SetLocalScale(0.1f), 1.0f, kSeconds).Ease(Ease::OutBack);
        Template{"Effects/Entrance"}.Instantiate(Object().Position(), {});
    }

    std::function<ObstacleSpawnType()> spawnType;
};

} // namespace TavroZumbit
