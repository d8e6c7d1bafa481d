// The real battle at its busiest: the heroes run at a crowd that chases them, and keep the air full of shots.

#include <fmt/format.h>

#include "BareDraw.h"
#include "Bench.h"
#include "battle/Arena.h"
#include "platform/window/Window.h"

namespace bench {

using namespace TavroZumbit;
using namespace TavroZumbit::arena;

namespace {

constexpr int kCrowd = 100;
constexpr int kShotsPerRobot = 3;
/// A little less than a shot takes to reach the crowd.
constexpr int kFlightFrames = 42;

/// The shipped gun of a hero, with its flashes, sounds and impacts, which never runs dry.
Asset<GunsBehavious> EndlessGun(ControllerName hero) {
    Asset<GunsBehavious> weapon = Use<GameData>().AllLevelUpData[int(hero)]->eachGunBehaviour.front();
    GunData& gun = GunOf(weapon);
    gun.magazineSize = INT_MAX;
    gun.bullet_range = 100;
    gun.FireSpeed = 1500;
    return weapon;
}

/// Rows of eight, who all chase and are too tough to die.
Change Crowd(int count) {
    constexpr int kAcross = 8;
    constexpr float kSpacing = 3.2f;
    constexpr float kFrontZ = 66;
    const auto marcher = [](ControllerData& robot) {
        Brawler(robot);
        robot.moveSpeed = 0.5f;
        robot.MoveToPlayerRange = robot.TotalHealth = 1e6f;
    };
    return [=](Plan& plan) {
        plan.leadWeapon = EndlessGun(ControllerName::Tavro);
        plan.carWeapon = EndlessGun(ControllerName::Formula1);
        plan.level.AttackRangeOfTarget = 100;
        plan.level.AllSagments.resize(6, plan.level.AllSagments.front());
        for (auto& entry : plan.level.AllSagments) {
            entry.sagmentDataScriptable = Use<GameData>()
                                              .LevelProgressData->levelProgessClasses[0]
                                              .AllLevelData[0]
                                              ->AllSagments[0]
                                              .sagmentDataScriptable;
            // Just fast enough that every robot needs a new destination on every step.
            entry.eachSagmentData.m_Speed = 0.11f;
        }
        for (int i = 0; i < count; ++i) {
            const int row = i / kAcross;
            const float lane = float(i % kAcross) - (kAcross - 1) / 2.0f;
            Robot({lane * kSpacing, 0, kFrontZ + float(row) * kSpacing}, marcher)(plan);
        }
    };
}

/// The crowd under a steady stream of shots, which sweeps its whole width.
class Battle {
public:
    explicit Battle(int robots) : robots(robots), arena{WithCar(), Crowd(robots)} {
        for (int i = 0; i < 3 * kFlightFrames; ++i) RunFrame();
    }

    /// It includes the firing of the shots.
    void RunFrame() {
        arena.PutAt({9 * std::sin(float(++frame) / 12), 0, arena.Position().z});
        for (int shot = 0; shot < robots * kShotsPerRobot / kFlightFrames; ++shot) {
            arena.Level().OwnPlayerData[(frame + shot) % 2]->handGunObject->Shoot(false);
        }
        testing::RunFrames(1);
    }

    void CheckLoad() const {
        const auto isChasing = [](const Ref<Enemy>& robot) { return robot->currentState == EnemyState::Walking; };
        const auto chasing = std::ranges::count_if(arena.Level().allSpawnedEnemies, isChasing);
        const auto flying = std::ssize(ShotsInFlight());
        if (chasing != robots || flying < robots * kShotsPerRobot * 19 / 20) {
            Fail(fmt::format("the crowd scene lost its load: {} robots chase and {} shots fly", chasing, flying));
        }
    }

private:
    int robots;
    Arena arena;
    int frame = 0;
};

/// Frames differ, since only five in six have a physics step, so they are timed six at a time.
double TimeSimulation(int robots) {
    constexpr int kCycleFrames = 6;
    constexpr int kCycles = 25;
    Battle battle(robots);
    Timings cycles(CLOCK_THREAD_CPUTIME_ID);
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        cycles.Time([&] {
            for (int frame = 0; frame < kCycleFrames; ++frame) battle.RunFrame();
        });
    }
    battle.CheckLoad();
    return cycles.Median() / kCycleFrames;
}

} // namespace

void MeasureCrowdSimulation(Report& report) {
    report.Add("crowd_sim_ms", TimeSimulation(kCrowd));
    report.Add("crowd_x10_sim_ms", TimeSimulation(10 * kCrowd));
}

void MeasureCrowdFrame(Report& report) {
    Window window({.offscreen = true});
    Battle battle(kCrowd);
    const Comparison found = CompareWithBare(window.Attach(Engine::Current()), [&] { battle.RunFrame(); });
    battle.CheckLoad();
    report.Add("crowd_triangles", double(found.triangles));
    report.Add("crowd_frame_ms", found.frameMs);
    report.Add("bare_draw_ms", found.bareMs);
}

} // namespace bench
