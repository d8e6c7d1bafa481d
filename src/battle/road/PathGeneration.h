#pragma once
// The road generators. They differ only in what becomes of a segment that has been passed.

#include "foundation/Game.h"

namespace TavroZumbit {

class GamePlayManager;

/// Keeps the road ahead of the lead by cycling through the level's segment entries.
class PathGeneration {
public:
    virtual ~PathGeneration() = default;

    /// Replaces the oldest segment once the lead is past the middle of the next.
    virtual void GeneratePath(GamePlayManager& pathManager);
    virtual void SpawnNewSegment(GamePlayManager& pathManager);

private:
    virtual void Retire(SceneObject& segment) = 0;
};

/// Destroys passed segments.
class ForwardInfinitePathGeneration final : public PathGeneration {
public:
    Vec3 newPosition;

private:
    void Retire(SceneObject& segment) override;
};

/// Returns passed segments to the object pool.
class JoystickControlledPathGeneration final : public PathGeneration {
    void Retire(SceneObject& segment) override;
};

/// Returns passed segments to the object pool.
class StaticPathGeneration final : public PathGeneration {
public:
    Vec3 newPosition;

private:
    void Retire(SceneObject& segment) override;
};

} // namespace TavroZumbit
