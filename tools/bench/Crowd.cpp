// The real battle at its busiest: the heroes run at a crowd that chases them, and keep the air full of shots.

#include <fmt/format.h>

#include "Bench.h"
#include "battle/Arena.h"
#include "platform/window/Window.h"

namespace bench {

using namespace TavroZumbit;
using namespace TavroZumbit::arena;

namespace {

constexpr int kCrowd = 100;
constexpr int kShotsPerRobot = 3;
constexpr int kWarmUpFrames = 70;
constexpr int kTimedFrames = 180;

/// The shipped gun of a hero, with its flashes, sounds and impacts, which never runs dry.
Asset<GunsBehavious> EndlessGun(ControllerName hero) {
    const Asset<GunsBehavious> weapon = Use<GameData>().AllLevelUpData[int(hero)]->eachGunBehaviour.front();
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
    constexpr float kFrontZ = 64;
    const auto marcher = [](ControllerData& robot) {
        Brawler(robot);
        robot.moveSpeed = 2;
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
            const float lane = float(i % kAcross) - (kAcross - 1) / 2.0f;
            Robot({lane * kSpacing, 0, kFrontZ + float(i / kAcross) * kSpacing}, marcher)(plan);
        }
    };
}

/// The median time of a frame, including the extra shots that it takes to keep their number up.
double TimeCrowd(int count, Window* window) {
    Arena arena{WithCar(), Crowd(count)};
    Display* display = window ? &window->Attach(Engine::Current()) : nullptr;
    if (display) display->drawsEveryFrame = true;

    const int wanted = count * kShotsPerRobot;
    Timings frames;
    for (int frame = -kWarmUpFrames; frame < kTimedFrames; ++frame) {
        if (frame == 0) frames = {};
        // The shots leave in a steady stream, which sweeps the whole width of the crowd.
        const int missing = std::min(wanted - int(ShotsInFlight().size()), wanted / 20);
        arena.PutAt({9 * std::sin(float(frame) / 12), 0, arena.Position().z});
        frames.Time([&] {
            for (int shot = 0; shot < missing; ++shot)
                arena.Level().OwnPlayerData[shot % 2]->handGunObject->Shoot(false);
            testing::RunFrames(1);
            if (display) display->Finish();
        });
    }

    const auto isChasing = [](const Ref<Enemy>& robot) { return robot->currentState == EnemyState::Walking; };
    const auto chasing = std::ranges::count_if(arena.Level().allSpawnedEnemies, isChasing);
    const auto flying = std::ssize(ShotsInFlight());
    if (chasing != count || flying < wanted * 9 / 10) {
        Fail(fmt::format("the crowd scene lost its load: {} robots chase and {} shots fly", chasing, flying));
    }
    return frames.Median();
}

} // namespace

void MeasureCrowd(Report& report) {
    report.Add("crowd_sim_ms", TimeCrowd(kCrowd, nullptr));
    report.Add("crowd_x10_sim_ms", TimeCrowd(10 * kCrowd, nullptr));
    Window window({.offscreen = true});
    report.Add("crowd_frame_ms", TimeCrowd(kCrowd, &window));
}

} // namespace bench
