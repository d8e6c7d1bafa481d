#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A contact between two solid colliders.
struct Collision {
    Collider& other;
    Vec3 point;
};

/// Implemented by a component that wants the contacts of the colliders on its object, and of those that its object's
/// body carries. The other object is always `other.Object()`, the other collider's own.
///
/// Contacts come after each physics step: enter once, then stay on every later step, then exit. A contact ends without
/// an exit when either collider is switched off, deactivated or destroyed. Colliders of one body never meet, and
/// neither do two solid ones that have no body.
class ContactListener {
public:
    /// Contacts in which at least one collider is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~ContactListener() = default;
};

} // namespace platform
