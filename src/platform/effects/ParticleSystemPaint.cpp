// How a system's particles reach the picture: painted in the world or among the canvases, or drawn as models.

#include "platform/effects/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasSorting.h"

namespace platform {
namespace {

/// The unit directions of a sprite's x and y.
struct Plane {
    Vec3 x;
    Vec3 y;
};

/// `view` is the plane that faces the viewer.
Plane PlaneOf(const Particle& particle, Facing facing, Plane view) {
    // The ground case ignores the viewer and spins the sprite within the level plane instead.
    const Plane base = facing == Facing::Ground ? Plane{kRight, kForward} : view;
    // A heading is measured against the view's axes, so the sprite's x follows the heading as seen
    // on the picture. A heading equal to view.y gives 90 degrees, which makes the result's x the
    // base's y.
    const float angle = facing == Facing::Heading
                            ? std::atan2(glm::dot(particle.heading, view.y), glm::dot(particle.heading, view.x))
                            : Radians(particle.angle);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {base.x * cosine + base.y * sine, base.y * cosine - base.x * sine};
}

} // namespace

void ParticleSystem::StartShowing() {
    // Models win over sorting and canvas, and those win over the plain world. The choice is kept
    // in `route`, so StopShowing leaves the same list that was joined, even if the settings have
    // changed since.
    route = !settings.models.empty() ? Route::Models : isOnCanvas || settings.sorting ? Route::Overlay : Route::World;
    switch (route) {
        case Route::World: return Use<WorldPaints>().Add(*this);
        case Route::Overlay: return Use<Overlays>().Add(*this, *this);
        case Route::Models: return Use<LooseModels>().Add(*this);
    }
}

void ParticleSystem::StopShowing() {
    switch (route) {
        case Route::World: return Use<WorldPaints>().Remove(*this);
        case Route::Overlay: return Use<Overlays>().Remove(*this);
        case Route::Models: return Use<LooseModels>().Remove(*this);
    }
}

Vec3 ParticleSystem::PaintPosition() const {
    return Object().DrawnPosition();
}

void ParticleSystem::PaintInWorld(Painter& painter) {
    PaintSprites(painter, painter.View().right, painter.View().up);
}

Sorting ParticleSystem::OverlaySorting() const {
    return settings.sorting ? *settings.sorting : CanvasSorting(Object());
}

void ParticleSystem::PaintOverlay(Painter& painter) {
    // On a canvas the axes are fixed. Otherwise the particles stay in the world and still face the
    // camera.
    if (isOnCanvas) return PaintSprites(painter, kRight, kUp);
    painter.SetSpace(PaintSpace::WorldOnTop);
    PaintInWorld(painter);
}

void ParticleSystem::PaintSprites(Painter& painter, Vec3 right, Vec3 up) const {
    if (batches.empty()) return;
    const Vec2 native = settings.sprite.Size();
    // Height over width, so `size` is the width: a sprite of 200 by 100 gives 0.5. Without a
    // sprite the quad is square.
    const float aspect = settings.sprite ? Ratio(native.y, native.x) : 1;
    for (const Particle& particle : Particles()) {
        const Plane plane = PlaneOf(particle, settings.facing, {right, up});
        // `length` stretches the quad along the heading, on top of its width.
        const Vec3 along = plane.x * particle.size + particle.heading * particle.length;
        const Vec3 across = plane.y * (particle.size * aspect * particle.flip);
        // An anchor of 0 puts the particle at the start of the quad, 0.5 in its middle and 1 at
        // its far end. Across, it is centred.
        const Vec3 corner = particle.position - along * settings.anchor - across * 0.5f;
        const PaintQuad quad{{{corner, {0, 0}, particle.color},
                              {corner + along, {1, 0}, particle.color},
                              {corner + along + across, {1, 1}, particle.color},
                              {corner + across, {0, 1}, particle.color}}};
        painter.Quad(settings.sprite, quad, settings.blend);
    }
}

void ParticleSystem::GatherModels(std::vector<LooseModel>& models) const {
    for (const Particle& particle : Particles()) {
        const Mat4 pose =
            PoseMatrix(particle.position, AngleAxis(particle.angle, particle.tumbleAxis), Vec3(particle.size));
        // `model` must be a valid index into settings.models, so the list may not become shorter
        // than the live particles need.
        models.push_back({settings.models[particle.model].Data(), pose, particle.color});
    }
}

} // namespace platform
