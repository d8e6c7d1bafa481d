/*
 * Adds a boss's ring and smoke, and a component that times his effects in one routine. The routine
 * waits until he moves toward the player, shows the challenge, then on each frame until his death
 * checks his health for smoke and his walk for steps, and ends with the throes. AddBossPresence
 * needs his animator and aiming point to be in place already, since it hangs the ring and the
 * smoke on them.
 */
#include "content/battle/RobotLooks.h"

#include "battle/health/HealthBarManager.h"
#include "battle/units/Enemy.h"
#include "content/battle/Pieces.h"
#include "content/effects/Particles.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"

namespace TavroZumbit {
namespace {

constexpr float kSecondsBetweenSteps = 0.5f;
/// A boss smokes once he is down to this share of his health.
constexpr float kWoundedShare = 0.45f;

class BossPresence final : public Component {
public:
    BossPresence(Ref<Enemy> boss, Ref<ParticleSystem> smoke) : boss(boss), smoke(smoke) {}

private:
    void OnFirstFrame() override { StartRoutine(Perform()); }

    // The wait also ends if he dies, so the routine cannot hang on a boss who never sets out.
    Routine Perform() {
        while (!boss->isMovetoPlayer && !boss->IsDead()) co_await NextFrame{};
        Show("Effects/BossChallenge", Object().Position());
        for (float sinceStep = 0; !boss->IsDead(); sinceStep += GameClock().delta) {
            const HealthBarManager& bar = *boss->healthBarManager;
            // Set anew each frame, so the smoke would stop again if his health rose. With a
            // maximum of 1000 he smokes below 450.
            smoke->emits = bar.currentHealth < bar.maxHealth * kWoundedShare;
            // The time runs on while he stands, so after a long pause his first walking frame
            // brings a step at once.
            if (sinceStep >= kSecondsBetweenSteps && IsWalking()) {
                sinceStep = 0;
                Show("Effects/BossStep", Object().Position());
            }
            co_await NextFrame{};
        }
        Show("Effects/BossThroes", boss->BullateTarget->Position());
    }

    // The state alone is not enough: an animator at speed 0 can still be in "walk".
    bool IsWalking() const { return boss->controllerAnim->speed > 0 && boss->controllerAnim->StateName() == "walk"; }
    static void Show(const char* effect, Vec3 position) { Template{effect}.Instantiate(position, {}); }

    Ref<Enemy> boss;
    Ref<ParticleSystem> smoke;
};

} // namespace

void AddBossPresence(Enemy& boss, float radius) {
    SceneObject& ring =
        pieces::Decal(boss.controllerAnim->Object(), "fx/ring", Vec2(radius * 3.2f), particles::kRed).Object();
    tween::PunchScale(ring, Vec3(0.15f), 0.9f, 1, 0).Loops(Tween::kForever);

    // A count of 0 takes away the opening burst, which leaves only the steady 9 a second.
    ParticleSettings plume = particles::Stream(particles::Smoke(particles::kSoot, 0, radius * 1.7f), 9);
    plume.from.box = {radius * 2, 1, 1};
    plume.lifetime = {0.7f, 1};
    auto& smoke = pieces::Point(*boss.BullateTarget, "Smoke", {0, radius / 2, -radius}).Add<ParticleSystem>(plume);
    // Held back here until Perform finds him wounded.
    smoke.emits = false;
    boss.Object().Add<BossPresence>(boss, smoke);
}

} // namespace TavroZumbit
