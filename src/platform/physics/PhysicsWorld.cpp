// The world's colliders and bodies. Their contacts are in PhysicsWorldContacts.cpp.

#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Prefetch.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

/// Changes when `object`, or one above it, gets another parent or gains or loses a component.
size_t LineageOf(const SceneObject& object) {
    size_t digest = 0;
    for (const SceneObject* link = &object; link; link = link->Parent()) {
        // Multiplying by 31 at each link makes the order of the ancestors count, and the component
        // count reveals an added body or listener without looking at the components themselves.
        digest = (digest * 31 + std::hash<const SceneObject*>{}(link)) * 31 + link->Components().size();
    }
    return digest;
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    Engine::Current().On(Phase::Bodies, [this] { FlyBodies(); });
    Engine::Current().On(Phase::Contacts, [this] {
        FollowColliders();
        FindContacts();
        ListNews();
        // Listeners run inside this loop and may add or remove colliders. That changes `entries`
        // but not `news`, and Deliver checks that both parties are still present.
        for (const Contact& contact : news) Deliver(contact);
    });
}

uint32_t PhysicsWorld::Add(Collider& collider) {
    if (freeSlots.empty()) {
        freeSlots.push_back(uint32_t(entries.size()));
        entries.emplace_back();
    }
    const uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    Entry& entry = entries[slot];
    entry.collider = &collider;
    entry.serial = ++lastSerial;
    // A reused slot still holds the last collider's shape, lineage and listeners. The flag forces
    // a fresh lookup even if the digest happens to match, and keeps the old centre out of the
    // motion.
    entry.isNew = true;
    return slot;
}

void PhysicsWorld::Remove(uint32_t slot) {
    entries[slot].collider = nullptr;
    // Serials start at 1, so 0 matches no party, and contacts recorded for this collider stop
    // counting as present at once.
    entries[slot].serial = 0;
    freeSlots.push_back(slot);
}

void PhysicsWorld::Add(RigidBody& body) {
    bodies.emplace_back(body);
}

std::vector<Collider*> PhysicsWorld::CollidersNear(const Bounds& bounds, LayerMask mask) const {
    std::vector<const Entry*> near;
    for (const Entry& entry : entries) {
        const Collider* collider = entry.collider;
        if (collider && HasLayer(mask, collider->Object().layer) && collider->WorldBounds().Overlaps(bounds)) {
            near.push_back(&entry);
        }
    }
    // Slots are reused, so their order says nothing about age; the serial does.
    std::ranges::sort(near, {}, &Entry::serial);
    std::vector<Collider*> colliders(near.size());
    std::ranges::transform(near, colliders.begin(), &Entry::collider);
    return colliders;
}

void PhysicsWorld::FlyBodies() {
    std::erase_if(bodies, [](const Ref<RigidBody>& body) { return !body; });
    for (size_t i = 0; i < bodies.size(); ++i) {
        PrefetchAhead(i, bodies.size(), [this](size_t ahead) { return bodies[ahead].Get(); });
        bodies[i]->Fly();
    }
}

void PhysicsWorld::FollowColliders() {
    const Layers& layers = Use<Layers>();
    broadphase.Clear();
    for (uint32_t slot = 0; slot < entries.size(); ++slot) {
        PrefetchAhead(slot, entries.size(), [this](size_t ahead) { return entries[ahead].collider; });
        Entry& entry = entries[slot];
        if (!entry.collider) continue;
        const SceneObject& object = entry.collider->Object();
        const size_t lineage = LineageOf(object);
        if (std::exchange(entry.lineage, lineage) != lineage || entry.isNew) FindBodyAndListeners(entry);

        const Vec3 before = entry.shape.center;
        entry.shape = entry.collider->WorldShape();
        entry.flown = entry.body ? entry.body->flown : Vec3{};
        // A new collider has no earlier centre to compare with, and a flying one counts only its
        // flight. Otherwise the motion is the centre's displacement: from z 10 to z 12 gives 2.
        entry.motion = entry.isNew || entry.flown != Vec3{} ? entry.flown : entry.shape.center - before;
        entry.isNew = false;
        // The shape already stands at the end of its step, so its bounds are stretched backwards
        // over the path it took. The slot serves as the id, which lets FindContacts index
        // `entries` with the pairs.
        broadphase.Add(slot, entry.shape.WorldBounds().Swept(-entry.motion), object.layer, layers.MetBy(object.layer));
    }
}

void PhysicsWorld::FindBodyAndListeners(Entry& entry) {
    const auto addListenersOn = [&entry](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            auto* calls = dynamic_cast<ContactListener*>(component.get());
            // The reference is kept beside the raw pointer because Tell checks it before each
            // call; the component may be gone by then.
            if (calls) entry.listeners.push_back({component.get(), calls});
        }
    };
    const SceneObject& object = entry.collider->Object();
    entry.body = object.FindInParents<RigidBody>();
    entry.listeners.clear();
    addListenersOn(object);
    // A body on the collider's own object would otherwise have its listeners added twice.
    if (entry.body && &entry.body->Object() != &object) addListenersOn(entry.body->Object());
}

} // namespace platform
