#pragma once

#include "platform/effects/Particle.h"
#include "platform/paint/WorldPaints.h"
#include "platform/render/LooseModels.h"

namespace platform {

enum class Children { Included, Untouched };

/// Gives off sprites or models, in the world or on a canvas. It affects nothing but the picture.
/// Deactivation stops it and clears its particles.
class ParticleSystem final : public Component, private WorldPaint, private Overlay, private LooseModelSource {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    /// May be changed while it plays: a new `rate` or `speed` holds for the particles to come.
    ParticleSettings settings;
    bool emits = true; ///< While off, it plays on without new particles.
    float simulationSpeed = 1;

    /// Starts from the beginning, unless it is a looping system that already plays. Live particles stay.
    void Play(Children children = Children::Included);
    /// Ends the emission. Live particles run out.
    void Stop(Children children = Children::Included);
    bool IsPlaying() const { return playing; }

    /// Game seconds from Play until the last particle of one round has gone.
    float RunSeconds() const;
    /// Those alive at this moment.
    std::vector<Particle> Particles() const;

private:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    Vec3 PaintPosition() const override;
    void PaintInWorld(Painter& painter) override;
    Sorting OverlaySorting() const override;
    void PaintOverlay(Painter& painter) override;
    void GatherModels(std::vector<LooseModel>& models) const override;

    /// How its particles reach the picture; settled when it is enabled.
    enum class Route { World, Overlay, Models };

    std::vector<ParticleSystem*> Reached(Children children);
    void Emit(float seconds);
    Mat4 EmitterPose() const;
    void StartShowing();
    void StopShowing();
    void PaintSprites(Painter& painter, Vec3 right, Vec3 up) const;

    std::vector<ParticleBatch> batches; ///< Oldest first.
    double now = 0;                     ///< Its own clock, which runs at `simulationSpeed`.
    bool playing = false;
    float played = 0;   ///< Since Play.
    int burstsDone = 0; ///< Likewise.
    float owed = 0;     ///< The part of a particle that `rate` has built up.
    std::optional<Vec3> lastPosition;
    bool isOnCanvas = false;
    Route route = Route::World;
};

} // namespace platform
