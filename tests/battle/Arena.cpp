/*
 * Sets up a playable level for a test and steps the game through it. Build runs the changes on a
 * Plan, puts the result into GameData, replaces the world and loads the play scene, in that order,
 * since the level and weapons must be in place before the scene loads. The waiting methods run
 * frames until a condition holds; those that return nothing fail if it does not come.
 */
#include "battle/Arena.h"

#include "battle/weapons/GunFireProjectile.h"
#include "content/screens/ScreenContent.h"
#include "content/services/ServiceContent.h"
#include "foundation/StaticData.h"
#include "platform/scene/Scenes.h"

namespace TavroZumbit::arena {
namespace {

using namespace testing;

constexpr int kTutorialOver = 8;

/// Puts the plan's level and weapons in place of the shipped ones.
void Adopt(const Plan& plan, GameData& data) {
    LevelProgessClass target = data.LevelProgressData->levelProgessClasses.front();
    // One LevelData is made to fill the slots: two levels for a target, and 4 / 2 = 2 targets.
    target.AllLevelData.assign(Arena::kLevelsPerTarget, std::make_shared<LevelData>(plan.level));
    data.LevelProgressData->levelProgessClasses.assign(Arena::kLevelCount / Arena::kLevelsPerTarget, target);
    for (const auto& hero : data.AllLevelUpData) {
        hero->eachGunBehaviour = {hero == data.AllLevelUpData.front() ? plan.leadWeapon : plan.carWeapon};
    }
}

} // namespace

Arena::Arena(const std::vector<Change>& changes) {
    Build(changes);
    AwaitPlay();
}

void Arena::Build(const std::vector<Change>& changes) {
    AddBareWeaponTemplates(Use<TemplateLibrary>());
    // Set before the changes run, so that a Saving change can still put another value here.
    StaticData::playerData.IntroId = kTutorialOver;
    Plan plan;
    for (const Change& change : changes) Run(change, plan);
    Adopt(plan, Use<GameData>());

    Use<World>().Replace([](SceneObject& scene) {
        AddFoundationManagers(scene, Use<GameData>());
        AddRunLongScreens(scene);
        AddServices(scene);
    });
    RunSeconds(1); // Until their opening fade lets taps through.
    LoadLevel();
}

void Arena::Replay() {
    // Only the scene is loaded again: the changes are not rerun, and playerData is not set back.
    LoadLevel();
    AwaitPlay();
}

void Arena::LoadLevel() const {
    const auto load = Use<Scenes>().Load("GamePlay");
    if (!RunUntil([&] { return load->isDone; })) Fail("the play scene did not load");
}

void Arena::AwaitPlay() const {
    if (!RunUntil([this] { return Level().IsPlaying(); })) Fail("play did not begin");
}

bool Arena::RunTo(float z) const {
    return RunUntil([&] { return Position().z >= z; });
}

bool Arena::RunToEnd(float seconds) const {
    return RunUntil([this] { return State() == GameState::End; }, seconds);
}

void Arena::RunThroughAt(float x) const {
    // This also puts z back to 0, so the run to 25 meets the gates at 20 from in front.
    PutAt(kRight * x);
    if (!RunTo(kGateRowZ + 5)) Fail("the heroes did not get through the gates");
}

std::vector<GunFireProjectile*> ShotsInFlight() {
    std::vector<GunFireProjectile*> shots;
    for (const SceneObject* object : Use<World>().Roots()) {
        if (auto* shot = object->Find<GunFireProjectile>()) shots.push_back(shot);
    }
    return shots;
}

} // namespace TavroZumbit::arena
