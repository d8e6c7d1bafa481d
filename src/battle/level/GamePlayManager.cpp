// The level's life: its build, its two loops, and its music and effects.

#include "battle/level/GamePlayManager.h"

#include <fmt/format.h>

#include "battle/health/ShieldManager.h"
#include "battle/road/PathGeneration.h"
#include "battle/units/BoosterTriggerDetector.h"
#include "battle/units/CarController.h"
#include "battle/units/Player.h"
#include "foundation/StaticData.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DDOLData.h"
#include "foundation/state/ScoreHandles.h"
#include "foundation/utility/Extends.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/scene/ObjectPool.h"
#include "screens/RunLongCanvases.h"
#include "services/analytics/AnalyticManager.h"

namespace TavroZumbit {
namespace {

constexpr int kFrameRate = 60;
constexpr ShadowSettings kShadows{.distance = 30, .resolution = ShadowResolution::Low, .cascades = 2};
constexpr float kAbilityEffectHeight = 2.8f;

} // namespace

GamePlayManager::GamePlayManager() = default;
GamePlayManager::~GamePlayManager() = default;

void GamePlayManager::OnCreate() {
    Singleton::OnCreate();
    // The dashboard moves on from a full target when its fill ends. If the player left before that, this level's win
    // would be clamped away.
    if (DDOLData::instance->IsRescueDue()) ScoreHandles::instance->Updatelevel(1);
    // Read after the possible update above, so that the level picked here already reflects it.
    LevelData = DDOLData::instance->CurrentLevel();
    AdoptRunLongCanvases(ui_camera, m_Camera);
}

// RestartGame has to come before the effects and the intro: CreateAbilityEffect reads the lead's
// position, and PlayIntro needs the units and the current segment's camera data. The progress bar
// stays hidden until StartPlay shows it.
void GamePlayManager::OnFirstFrame() {
    Engine::Current().targetFrameRate = kFrameRate;
    Use<ShadowSettings>() = kShadows;
    RestartGame();
    Extends::SetDisable(ProgressDataBg);
    AbilityGainAnim = CreateAbilityEffect(AbilityGainPrefab);
    DamageAnim = CreateAbilityEffect(DamagePrefab);
    PlayIntro();
    LevelProgressData(DDOLData::instance->CurrentTargetIndex());
}

void GamePlayManager::RestartGame() {
    PlayGamePlayBGMusic();
    isMissileShootStart = false;
    _gameState = GameState::CameraMove;
    OwnPlayerData.clear();
    allSpawnedEnemies.clear();
    allSpawnedObstacle.clear();
    allBoosterManager.clear();
    Use<ObjectPool>().DespawnAll();
    TotalEnemyKill = 0;
    // The children are copied into a vector first, so the loop does not depend on the live list
    // while it switches them off.
    for (SceneObject* child : std::vector(Object().Children())) child->SetActive(false);
    ResetSpawnFlags();

    GenerayePlayer();
    GenerateZumbit();

    currentTimer = 0;
    activeSegments.clear();
    CurrentSagmentNumber = 0;
    newSpawnObjPosition = {};
    AllCharacter->MovePosition({});
    // at() throws on an empty list, so a level needs at least one segment.
    SetGamePlayModeWise(LevelData->AllSagments.at(0).eachSagmentData);
    BoosterTriggerDetector::instance->SetColliderSize(false);
    InitializeZonePools(LevelData->AllSagments);

    m_NavMeshSurface->Build();
    // The surface stays disabled while the static enemies are spawned, and is enabled again only
    // when they are in place.
    m_NavMeshSurface->SetEnabled(false);
    SpawnStaticEnemies();
    m_NavMeshSurface->SetEnabled(true);

    shieldManager().DeactivateShield();
    AnalyticManager::AnalyticEvent(EventName("Level_{0}_Started"));
}

std::string GamePlayManager::EventName(std::string_view pattern) {
    // The stored number counts from zero: 4 turns "Level_{0}_Started" into "Level_5_Started". The
    // pattern is known only at run time, so a malformed one throws here instead of failing to
    // compile.
    return fmt::format(fmt::runtime(pattern), SaturatingAdd(StaticData::playerData.LevelNumber, 1));
}

ShieldManager& GamePlayManager::shieldManager() {
    return *ShieldManager::instance;
}

// Outside play the lead gets no sideways input, and forward input only while it slides in or after
// the level has ended. In play, the lead moves first, and the road, the spawns and the camera
// follow from that. Without a lead nothing advances.
void GamePlayManager::OnPhysicsStep() {
    if (!characterController) return;
    Player& lead = *characterController;
    if (!IsPlaying()) {
        lead.xMove(0);
        lead.zMove(_gameState == GameState::End || _gameState == GameState::PlayerMove ? 1 : 0);
        return;
    }

    if (lead.movementStrategy) lead.movementStrategy->Move(lead, kPhysicsStepSeconds);
    // While the lead stands still, the timer, the road and the due spawns wait too, so a level won
    // by time comes no closer to its end.
    if (!lead.m_IsMoving) return;
    currentTimer += kPhysicsStepSeconds;
    pathGeneration->GeneratePath(*this);
    SpawnDueEntries();
    if (lead.movementStrategy) lead.movementStrategy->CameraFollow(lead, m_Camera.Get(), GameClock().unscaledDelta);
}

void GamePlayManager::OnFrame() {
    if (IsPlaying()) UpdateProgress();
    // WinDistance holds seconds here, but a z position in the distance test below. Both tests can
    // stay true on later frames, so they rely on ShowWinDialog letting the first result stand.
    if (LevelData->LevelWinType == LevelWinType::ByTime && currentTimer > LevelData->WinDistance) ShowWinDialog();
    CheckTutorialTriggers();
    if (LevelData->LevelWinType == LevelWinType::ByDistance && Root().Position().z > LevelData->WinDistance) {
        ShowWinDialog();
    }
}

bool GamePlayManager::IsLeadAlive() const {
    return characterController && !characterController->IsDead();
}

// The comparison is strict: with a threshold of -10, a thing at -12 is left behind and one at
// exactly -10 is not. In a joystick segment nothing is, whatever its distance.
bool GamePlayManager::IsLeftBehind(float distanceToTarget) const {
    return distanceToTarget < LevelData->AutoKillEnemyThreshhold && !IsJoystickSegment();
}

SceneObject& GamePlayManager::Root() const {
    return AllCharacter->Object();
}

SceneObject& GamePlayManager::Front() const {
    if (characterController) return characterController->Object();
    return carController ? carController->Object() : Root();
}

void GamePlayManager::Pause() {
    if (_gameState != GameState::End) _gameState = GameState::Pause;
}

void GamePlayManager::PlayGamePlayBGMusic() {
    AudioManager::Instance->PlayMusic_GamePlay(ClipName::Music_GamePlay, 0, {}, true);
}

void GamePlayManager::StopGamePlayBGMusic() {
    AudioManager::Instance->Stop_GamePlayMusic(true);
}

// Needs the lead to exist, since its z places the effect. The object is left stopped and inactive
// until PlayAbilityAnimation wakes it.
Ref<ParticleSystem> GamePlayManager::CreateAbilityEffect(const Template& effect) {
    SceneObject& object = effect.Instantiate(Root());
    auto& particles = object.Get<ParticleSystem>();
    particles.Stop();
    object.SetActive(false);
    object.SetPosition({0, kAbilityEffectHeight, characterController->Object().Position().z});
    return particles;
}

void GamePlayManager::PlayAbilityAnimation(bool isDamage) {
    AudioManager::Instance->PlaySound(isDamage ? ClipName::Sound_AbilityLoss : ClipName::Sound_AbilityGain);
    ParticleSystem& effect = isDamage ? *DamageAnim : *AbilityGainAnim;
    // Enabled before Play, because CreateAbilityEffect left the object inactive.
    Extends::SetEnable(effect);
    effect.Play();
}

// A flying coin can arrive when there is no lead any more, so the lead is checked as well as its
// effect.
void GamePlayManager::TavroCoinCollectAnimPlay() {
    if (characterController && characterController->CoinCollectAnim) characterController->CoinCollectAnim->Play();
}

} // namespace TavroZumbit
