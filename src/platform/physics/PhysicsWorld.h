#pragma once

#include <vector>

#include "platform/physics/Broadphase.h"
#include "platform/physics/ContactListener.h"

namespace platform {

class RigidBody;

/// Holds the live colliders and bodies. Each physics step it flies the bodies, then finds and delivers the contacts:
/// exits first, then the rest by how early in the step they began, and otherwise by the age of their colliders.
class PhysicsWorld {
public:
    PhysicsWorld();

    /// Returns the slot to remove it by.
    uint32_t Add(Collider& collider);
    void Remove(uint32_t slot);
    /// A body stays until it is destroyed.
    void Add(RigidBody& body);

    /// The colliders on `mask` whose bounds overlap `bounds` at this moment, oldest first.
    std::vector<Collider*> CollidersNear(const Bounds& bounds, LayerMask mask) const;

private:
    struct Listener {
        Ref<Component> component;
        ContactListener* calls;
    };

    /// A collider as of the latest step.
    struct Entry {
        Collider* collider = nullptr; ///< Null in a free slot.
        uint64_t serial = 0;          ///< Counts up as colliders become live.
        bool isNew = true;
        Shape shape;
        Vec3 motion;        ///< During the step.
        Vec3 flown;         ///< The part of the motion that is its body's own flight.
        size_t lineage = 0; ///< A digest of the objects above it, to tell when `body` and `listeners` are out of date.
        Ref<RigidBody> body;
        std::vector<Listener> listeners;
    };

    /// One stay of a collider in the world; the slot alone may since have gone to another.
    struct Party {
        uint64_t serial;
        uint32_t slot;
    };

    enum class Stage { Exit, Enter, Stay };

    struct Contact {
        Party older;
        Party newer;
        bool isTrigger;
        Touch touch;
        Stage stage = Stage::Enter;
    };

    void FlyBodies();
    void FollowColliders();
    static void FindBodyAndListeners(Entry& entry);

    void FindContacts();
    std::optional<Contact> Test(uint32_t olderSlot, uint32_t newerSlot) const;
    void ListNews();
    void Deliver(const Contact& contact);
    void Tell(Party party, const Contact& contact, Collider& other);
    bool IsPresent(Party party) const { return entries[party.slot].serial == party.serial; }

    std::vector<Entry> entries; ///< By slot.
    std::vector<uint32_t> freeSlots;
    uint64_t lastSerial = 0;
    std::vector<Ref<RigidBody>> bodies;
    Broadphase broadphase;

    std::vector<Contact> contacts; ///< This step's, by the age of their colliders.
    std::vector<Contact> previous; ///< The step before's, likewise.
    std::vector<Contact> news;     ///< To deliver, in order.
};

} // namespace platform
