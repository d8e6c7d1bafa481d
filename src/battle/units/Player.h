#pragma once

#include "battle/movement/CharacterMovement.h"
#include "battle/units/Controller.h"
#include "platform/paint/Sprite.h"

namespace platform {
class Renderer;
class RigidBody;
} // namespace platform

namespace TavroZumbit {

/// The lead character. The level is lost when he dies.
class Player final : public Controller {
public:
    /// The sideways and forward blend of his run. Setting one eases it toward the value over a physics step.
    float xMove() const;
    void xMove(float value);
    float zMove() const;
    void zMove(float value);

    void ChangePlayerHp(const BoosterData& booster) { ChangeHealth(booster); }

    Ref<Renderer> PlayerMaterial; ///< Flashes red on a hit.
    Ref<RigidBody> _characterRigidbody;
    int xMoveHash = 0;
    int zMoveHash = 0;
    Sprite icon;
    float movementThreshold = 0.1f; ///< A drag up to this shows no sidestep.
    bool m_IsMoving = false;        ///< Set by the first moving mode, and never cleared.
    std::unique_ptr<CharacterMovement> movementStrategy;
    Ref<ParticleSystem> CoinCollectAnim;

private:
    void OnCreate() override;
};

} // namespace TavroZumbit
