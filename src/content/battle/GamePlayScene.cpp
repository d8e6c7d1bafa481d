// The play scene: what is there before the level builds itself.

#include "battle/health/ShieldManager.h"
#include "battle/level/GamePlayManager.h"
#include "battle/units/BoosterTriggerDetector.h"
#include "battle/weapons/CameraShake.h"
#include "content/Preparations.h"
#include "content/battle/BattleContent.h"
#include "content/battle/Hud.h"
#include "content/battle/Pieces.h"
#include "content/screens/ScreenContent.h"
#include "foundation/StaticData.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

namespace TavroZumbit {
namespace {

/// Where the camera settles behind running heroes. The first level's intro leaves it there.
const Vec3 kOpeningCameraPosition{0, 26.5f, -36};
// The tilt is pitch alone, so the view stays square to the road. From a height of 26.5, a tilt of
// 20.5 degrees brings the middle of the view down to height 0 about 71 units ahead, near z = 35.
// Change the height or the pitch alone and that point moves.
const Vec3 kOpeningCameraAngles{20.5f, 0, 0};
/// A long lens from well back, which keeps distant robots and gates large beside the heroes.
constexpr float kFieldOfView = 46;

// Fills in both of the level's cameras. BuildHud reads them, so this has to come first.
void AddCameras(SceneObject& scene, GamePlayManager& level) {
    // The older of the two is the main camera.
    SceneObject& play = pieces::Point(scene, "PlayCamera", kOpeningCameraPosition);
    level.m_Camera = play.SetLocalRotation(Euler(kOpeningCameraAngles)).Add<Camera>();
    level.m_Camera->fieldOfView = kFieldOfView;
    play.Add<CameraShake>();
    // With no perspective, what is drawn on the canvas keeps its size whatever its depth.
    level.ui_camera = scene.AddChild("UiCamera").Add<Camera>();
    level.ui_camera->orthographic = true;
}

/// Arrows on the road, on both sides of the heroes, for the segments in which they only move sideways.
SceneObject& AddSidewaysHint(SceneObject& root) {
    SceneObject& hint = root.AddChild("SidewaysHint");
    // Each arrow gets a point of its own to carry the sideways offset, because Decal puts its
    // picture straight above its parent.
    for (const auto& [sprite, x] : {std::pair{"ui/arrow_left", -5.6f}, {"ui/arrow_right", 6.0f}}) {
        pieces::Decal(pieces::Point(hint, "Arrow", kRight * x), sprite, {2.4f, 3.2f}, {1, 1, 1, 0.7f});
    }
    return hint;
}

/// Shows its ring while the heroes roam, when the camera is far off and robots are all round them.
class RoamingRing final : public Component {
    // Only the renderer is switched. The object itself stays active, so that this check goes on
    // running and can bring the ring back.
    void OnAfterFrame() override {
        const GamePlayManager& level = *GamePlayManager::instance;
        Object().Get<SpriteRenderer>().SetEnabled(level.IsPlaying() && level.IsJoystickSegment());
    }
};

/// Sets off the confetti when the level is won.
class Celebration final : public Component {
    // Waits for the end of the level, acts once and then switches itself off, whether the level
    // was won or lost. The result must therefore be in StaticData by the time the state becomes
    // End.
    void OnAfterFrame() override {
        if (GamePlayManager::instance->_gameState != GameState::End) return;
        // Only the distance along the road is kept: with the group at (3, 0, 120) the confetti
        // starts at (0, 0, 120), in the middle of the road.
        if (StaticData::isWin == 1) Template{"Effects/Victory"}.Instantiate(kForward * Object().Position().z, {});
        SetEnabled(false);
    }
};

void AddShield(SceneObject& root) {
    SceneObject& visual = pieces::Point(root, "Shield", kUp * 2.5f);
    // Made inactive before the particle system is added, or the looping rings would start at once
    // around heroes who have no shield.
    visual.SetActive(false);
    root.Add<ShieldManager>().shieldVisual =
        visual.Add<ParticleSystem>(ParticleSettings{.sprite = {"fx/ring"},
                                                    .rate = 2,
                                                    .looping = true,
                                                    .followsObject = true,
                                                    .size = 11,
                                                    .colorOverLife = Gradient::Fading({Rgb(0x2F80FF)})});
}

// Builds what travels with the heroes as a group. The trigger volume, the arrows, the shield and
// the ring are all children of one root, so moving the returned body carries them along.
RigidBody& AddMovingRoot(SceneObject& scene) {
    SceneObject& root = scene.AddChild("Group");
    SceneObject& volume = root.AddChild("GroupVolume");
    auto& detector = volume.Add<BoosterTriggerDetector>();
    // The box starts with no size, which also leaves its centre at the origin. Giving it a height
    // later means raising the centre by half of that height, if it is still to stand on the road.
    detector.BoxCollider = pieces::StandingTrigger(volume, pieces::kGroupLayer, {});
    detector.mNavMeshObstacle = volume.Add<NavObstacle>();
    detector.LeftRightObjectBoundry = AddSidewaysHint(root);
    AddShield(root);
    root.Add<Celebration>();
    pieces::Decal(root, "fx/ring", Vec2(10), Rgb(0x4FE8FF)).Object().Add<RoamingRing>();

    auto& body = root.Add<RigidBody>();
    // Kinematic, so that it goes where code puts it and neither gravity nor a collision pushes it.
    body.isKinematic = true;
    return body;
}

// Creates the level's component first and then fills in its references, so the helpers can write
// straight into it. The parents for robots, obstacles and boosters start out empty.
void BuildGamePlay(SceneObject& scene) {
    auto& level = scene.AddChild("Level").Add<GamePlayManager>();
    AddCameras(scene, level);
    level.AllCharacter = AddMovingRoot(scene);
    level.pathParentData = scene.AddChild("Road");
    level.m_NavMeshSurface = level.pathParentData->Add<NavSurface>();
    level.m_NavMeshSurface->layers = MaskOf(AllLayers::Road);
    level.AllEnemies = scene.AddChild("Enemies");
    level.AllObstacles = scene.AddChild("Obstacles");
    level.AllBoostersData = scene.AddChild("Boosters");
    level.CoinPrefab = {"KillCoin"};
    level.AbilityGainPrefab = {"Effects/AbilityGain"};
    level.DamagePrefab = {"Effects/AbilityLoss"};
    // Needs both cameras: the canvas is drawn by one, and the damage numbers are given the other.
    BuildHud(scene, level);
    AddCarChoice(scene);
}

} // namespace

void SetUpLayers() {
    auto& layers = Use<Layers>();
    // Counts through the enum's values without a gap, up to and including EnemyBullate. A layer
    // added after that one would get no name unless the bound moves too.
    for (int layer = 0; layer <= int(AllLayers::EnemyBullate); ++layer) {
        layers.SetName(layer, std::string(EnumName(AllLayers(layer))));
    }
    using enum AllLayers;
    // A pair that is not listed does not meet. Boosters meet the group's layer and not Player, so
    // it is the group's volume that takes a gate, not each hero's hit box.
    layers.MeetOnly({{Bullate, Enemy},
                     {Bullate, Obstacles},
                     {Bullate, BoosterTriggrable},
                     {Bullate, SideWall},
                     {Bullate, Road},
                     {EnemyBullate, Player},
                     {EnemyBullate, Road},
                     {Player, Obstacles},
                     {pieces::kRangeLayer, Enemy},
                     {pieces::kGroupLayer, BoosterTriggrable},
                     {pieces::kGroupLayer, StartingTrigger}});
}

void AddBattleTemplates(TemplateLibrary& library) {
    AddPlaceTemplates(library);
    AddHeroTemplates(library);
    AddRobotTemplates(library);
    AddObstacleTemplates(library);
    AddBoosterTemplates(library);
    AddHudTemplates(library);
}

SceneDefinition GamePlayScene() {
    // The build function is handed over uncalled, while the list of preparations is put together
    // here, each time a definition is asked for.
    return {.name = "GamePlay", .build = BuildGamePlay, .preparations = FightPreparations()};
}

} // namespace TavroZumbit
