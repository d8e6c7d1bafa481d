// Finding and delivering the contacts of one physics step.

#include <tuple>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

/// What makes a contact the same one from step to step, and puts contacts in a stable order.
constexpr auto kIdentity = [](const auto& contact) {
    return std::tuple(contact.older.serial, contact.newer.serial, contact.isTrigger);
};

/// Holds a flying body at its point of impact, and lets it finish its step unless the impact has stopped or moved it.
class Rewind {
public:
    Rewind(RigidBody* body, Vec3 overshoot) : body(overshoot == Vec3{} ? nullptr : body) {
        if (!this->body) return;
        end = body->Position();
        body->MovePosition(end - overshoot);
        impact = body->Position();
    }
    ~Rewind() {
        if (body && body->IsLive() && body->Position() == impact) body->MovePosition(end);
    }

private:
    RigidBody* body;
    Vec3 impact;
    Vec3 end;
};

} // namespace

void PhysicsWorld::FindContacts() {
    std::swap(contacts, previous);
    contacts.clear();
    for (const auto& [first, second] : broadphase.Pairs()) {
        const bool inOrder = entries[first].serial < entries[second].serial;
        if (const auto contact = inOrder ? Test(first, second) : Test(second, first)) contacts.push_back(*contact);
    }
    std::ranges::sort(contacts, {}, kIdentity);
}

std::optional<PhysicsWorld::Contact> PhysicsWorld::Test(uint32_t olderSlot, uint32_t newerSlot) const {
    const Entry& older = entries[olderSlot];
    const Entry& newer = entries[newerSlot];
    if (older.listeners.empty() && newer.listeners.empty()) return std::nullopt;
    const bool isTrigger = older.collider->isTrigger || newer.collider->isTrigger;
    if (older.body == newer.body && (older.body || !isTrigger)) return std::nullopt;

    // A sweep is made as the older one sees it, so that a shot cannot slip past something that comes toward it.
    const bool isSwept = older.flown != Vec3{} || newer.flown != Vec3{};
    const Vec3 motion = isSwept ? newer.motion - older.motion : Vec3{};
    Shape mover = newer.shape;
    mover.center -= motion;
    std::optional<Touch> touch = FirstTouch(mover, motion, older.shape);
    if (!touch) return std::nullopt;
    touch->point -= older.flown * (1 - touch->fraction);
    return Contact{{older.serial, olderSlot}, {newer.serial, newerSlot}, isTrigger, *touch};
}

void PhysicsWorld::ListNews() {
    news.clear();
    std::ranges::set_difference(previous, contacts, std::back_inserter(news), {}, kIdentity, kIdentity);
    for (Contact& ended : news) ended.stage = Stage::Exit;
    const auto exits = std::ssize(news);

    for (Contact contact : contacts) {
        if (std::ranges::binary_search(previous, kIdentity(contact), {}, kIdentity)) contact.stage = Stage::Stay;
        news.push_back(contact);
    }
    std::ranges::stable_sort(news.begin() + exits, news.end(), {}, [](const Contact& c) { return c.touch.fraction; });
}

void PhysicsWorld::Deliver(const Contact& contact) {
    if (!IsPresent(contact.older) || !IsPresent(contact.newer)) return;
    const Entry& older = entries[contact.older.slot];
    const Entry& newer = entries[contact.newer.slot];
    const float overshoot = contact.stage == Stage::Enter ? 1 - contact.touch.fraction : 0;
    const Rewind olderAtImpact(older.body.Get(), older.flown * overshoot);
    const Rewind newerAtImpact(newer.body.Get(), newer.flown * overshoot);

    // A listener may add and remove colliders, which moves the entries and hands their slots on.
    Collider& olderCollider = *older.collider;
    Collider& newerCollider = *newer.collider;
    Tell(contact.newer, contact, olderCollider);
    Tell(contact.older, contact, newerCollider);
}

void PhysicsWorld::Tell(Party party, const Contact& contact, Collider& other) {
    const Collision collision{other, contact.touch.point};
    for (size_t i = 0; IsPresent(party) && i < entries[party.slot].listeners.size(); ++i) {
        const auto [component, calls] = entries[party.slot].listeners[i];
        if (!component || !component->IsLive()) continue;
        switch (contact.stage) {
            case Stage::Enter:
                contact.isTrigger ? calls->OnTriggerEnter(other) : calls->OnCollisionEnter(collision);
                break;
            case Stage::Stay:
                contact.isTrigger ? calls->OnTriggerStay(other) : calls->OnCollisionStay(collision);
                break;
            case Stage::Exit:
                contact.isTrigger ? calls->OnTriggerExit(other) : calls->OnCollisionExit(collision);
                break;
        }
    }
}

} // namespace platform
