// When particles are born. Their painting is in ParticleSystemPaint.cpp.

#include "platform/effects/ParticleSystem.h"

#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

/// Gives every particle of a run a seed of its own, without touching the simulation's dice.
struct ParticleSeeds {
    // Reserves `count` seeds in a row, since ParticleAt adds the index to the first. After a batch
    // of 5 from 0, the next starts at 5.
    uint64_t Take(int count) { return std::exchange(next, next + uint64_t(count)); }

    uint64_t next = 0;
};

} // namespace

// A looping system that is already playing goes on undisturbed; any other starts its round again.
// Particles already in the air stay.
void ParticleSystem::Play(Children children) {
    for (ParticleSystem* system : Reached(children)) {
        if (system->playing && system->settings.looping) continue;
        system->playing = true;
        system->played = 0;
        system->burstsDone = 0;
        // Otherwise the way covered since the last emission would count as drift and smear the
        // first new batch.
        system->lastPosition.reset();
    }
}

// Ends the births only. Living particles finish their lives, whereas OnDisable removes them at
// once.
void ParticleSystem::Stop(Children children) {
    for (ParticleSystem* system : Reached(children)) system->playing = false;
}

std::vector<ParticleSystem*> ParticleSystem::Reached(Children children) {
    return children == Children::Included ? Object().FindAllInChildren<ParticleSystem>() : std::vector{this};
}

float ParticleSystem::RunSeconds() const {
    // A burst comes at the start of the round, so the duration counts only with a rate. A delay of
    // 0.5 and a lifetime of 1 at double speed take 0.75 seconds.
    return Ratio(settings.delay + (settings.rate > 0 ? settings.duration : 0) + settings.lifetime.max, simulationSpeed);
}

std::vector<Particle> ParticleSystem::Particles() const {
    std::vector<Particle> particles;
    // A copy, because a system that follows its object puts the present pose in place of the one
    // at birth.
    for (ParticleBatch batch : batches) {
        if (settings.followsObject) batch.pose = EmitterPose();
        for (int i = 0; i < batch.count; ++i) {
            if (const auto particle = ParticleAt(settings, batch, i, now, isOnCanvas)) particles.push_back(*particle);
        }
    }
    return particles;
}

void ParticleSystem::OnEnable() {
    isOnCanvas = RootPlane(Object()) != nullptr;
    StartShowing();
    // The display only draws models read before its picture. A broken one fails here, where OnDisable can follow.
    for (const Model& model : settings.models) model.Data();
    if (settings.playOnEnable) Play(Children::Untouched);
}

void ParticleSystem::OnDisable() {
    StopShowing();
    playing = false;
    batches.clear();
}

// After the frame, so that an effect which was placed and scaled after its making starts as it should.
void ParticleSystem::OnAfterFrame() {
    const float seconds = GameClock().delta * simulationSpeed;
    // The clock also runs while nothing is being born, so that living particles age.
    now += seconds;
    // Judged by the newest birth and the longest lifetime, so no living particle is lost;
    // ParticleAt leaves out those that die sooner.
    std::erase_if(batches, [this](const ParticleBatch& batch) { return now - batch.time >= settings.lifetime.max; });
    if (playing) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    played += seconds;
    const float elapsed = played - settings.delay;
    if (elapsed < 0) return;
    // The part of this frame after the round's end. With a duration of 1, a frame of 0.5 that ends
    // at 1.25 overruns by 0.25 and still emits for the other 0.25.
    const float overrun = settings.looping ? 0 : std::max(elapsed - settings.duration, 0.0f);
    if (overrun > 0) playing = false;

    // Rounds begun so far: at 5 seconds with a duration of 2 it is 3. A frame that skips over
    // several rounds gives a single burst.
    const int burstsDue = 1 + (settings.looping ? int(Ratio(elapsed, settings.duration)) : 0);
    const int inBurst = std::exchange(burstsDone, burstsDue) < burstsDue ? settings.burst : 0;
    // Where the delay ends within this frame, only the time since then counts.
    const float span = std::min(seconds, elapsed) - overrun;
    // The fraction is carried over: 1.5 owed gives one particle now, and another 1.5 makes two in
    // the next frame.
    owed += settings.rate * std::max(span, 0.0f);
    const int inStream = int(owed);
    owed -= float(inStream);
    // Comes after the counting, so time spent with `emits` off leaves no backlog of particles.
    if (!emits || (inBurst == 0 && settings.rate == 0)) return;

    const Mat4 pose = EmitterPose();
    const Vec3 position = pose[3];
    // Particles that follow the object need no drift, as their pose is replaced when they are
    // drawn.
    const Vec3 drift = settings.followsObject ? Vec3{} : position - lastPosition.value_or(position);
    lastPosition = position;
    ParticleSeeds& seeds = Use<ParticleSeeds>();
    if (inBurst > 0) batches.push_back({now, 0, inBurst, seeds.Take(inBurst), pose, {}, settings.speed});
    if (inStream > 0) batches.push_back({now, span, inStream, seeds.Take(inStream), pose, drift, settings.speed});
}

Mat4 ParticleSystem::EmitterPose() const {
    return isOnCanvas ? LocalToScreen(Object()) : Object().DrawnMatrix();
}

} // namespace platform
