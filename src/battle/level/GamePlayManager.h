#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/model/LevelData.h"
#include "foundation/objects/Singleton.h"
#include "platform/paint/Sprite.h"

namespace platform {
class Camera;
class Canvas;
class Image;
class Joystick;
class NavSurface;
class ParticleSystem;
class RigidBody;
class Slider;
class Text;
} // namespace platform

namespace TavroZumbit {

class BoosterManager;
class CarController;
class Controller;
class Enemy;
class ObstacleController;
class PathGeneration;
class Player;
class SegmentData;
class ShieldManager;

/// Runs one level from its build to its result. Each of its duties has a source file of its own.
class GamePlayManager final : public Singleton<GamePlayManager> {
public:
    GamePlayManager();
    ~GamePlayManager() override;

    // State

    bool IsPlaying() const { return _gameState == GameState::Playing; }
    bool IsLeadAlive() const;
    bool IsJoystickSegment() const { return m_CurrentSagmentData.gameModeType == GameModeType::JoystickMovement; }
    /// Whether a thing whose z is `distanceToTarget` ahead of the moving root's is out of the level for good.
    bool IsLeftBehind(float distanceToTarget) const;
    /// The object of the moving root.
    SceneObject& Root() const;
    /// What things fly to: the lead, else the car, else the moving root.
    SceneObject& Front() const;
    /// Halts the level, unless it is over.
    void Pause();

    // Intro, music and effects

    /// Ends the intro: play starts, at once or after the car choice.
    void CheckForIntro();
    void PlayGamePlayBGMusic();
    void StopGamePlayBGMusic();
    void PlayAbilityAnimation(bool isDamage);
    void TavroCoinCollectAnimPlay();

    // Road

    void InitializeZonePools(const std::vector<LevelSagmentDataClass>& zone);
    /// Adds a segment at the far end of the road. The segment keeps `sagmentData`'s record and writes its bounds there.
    void LoadSagmentData(LevelSagmentDataClass& sagmentData);
    static int LoadPrefabData(SceneObject& parentObject, const PrefabData& prefabData);
    void SetGamePlayModeWise(const EachSagmentData& sagmentData);

    // Population

    void GenerateZumbit();
    void RemoveZumbit();
    /// Drops the kill coins of a dead enemy.
    void GenareteCoinPrefab(const Controller& controller);

    // Outcome. The first result stands.

    void ShowWinDialog();
    void ShowLossDialog();
    void CheckForWinLoss();
    void SetSliderProgress();

    Ref<Canvas> UiCanvas;
    Ref<SceneObject> HealthbarParent;
    Ref<SceneObject> DamageTextParent;
    Asset<TavroZumbit::LevelData> LevelData;
    Ref<Camera> m_Camera;
    Ref<Camera> ui_camera;       ///< Of the tutorial and the result screen.
    Ref<RigidBody> AllCharacter; ///< The moving root, which carries the lead and the car.
    Ref<SceneObject> AllEnemies;
    Ref<SceneObject> AllObstacles;
    Ref<SceneObject> AllBoostersData;
    Ref<NavSurface> m_NavMeshSurface;
    Ref<SegmentData> CurrentPlayerSagment;
    EachSagmentData m_CurrentSagmentData;         ///< A copy: a boss changes its camera and aim.
    std::vector<Ref<SegmentData>> activeSegments; ///< Oldest first.
    int CurrentSagmentNumber = 0;                 ///< The entry to build next.
    Vec3 newSpawnObjPosition;
    Ref<SceneObject> previousRoad;
    std::unique_ptr<PathGeneration> pathGeneration;
    Ref<Joystick> joystick;
    Ref<Player> characterController;
    Ref<CarController> carController;
    Ref<SceneObject> pathParentData;
    float currentTimer = 0; ///< Seconds of play since the units first moved.
    std::vector<Ref<Enemy>> allSpawnedEnemies;
    std::vector<Ref<ObstacleController>> allSpawnedObstacle;
    std::vector<Ref<BoosterManager>> allBoosterManager; ///< The groups that no obstacle carries.
    std::vector<Ref<Controller>> OwnPlayerData;         ///< The living own units, the lead first.
    Template CoinPrefab;
    Ref<SceneObject> CoinParent;
    int TotalEnemyKill = 0; ///< Killed or left behind.
    int CollectedCoinCount = 0;
    Template AbilityGainPrefab;
    Template DamagePrefab;

private:
    Ref<ParticleSystem> AbilityGainAnim;
    Ref<ParticleSystem> DamageAnim;

public:
    GameState _gameState = GameState::CameraMove;
    Template healthBarPrefab;
    Ref<SceneObject> ProgressDataBg;
    Ref<Text> ModelName;
    Ref<Image> VillaneImage;
    std::vector<Sprite> VillaneImageSprites; ///< By rescue target.
    Ref<Text> Progress_Text;
    Ref<Slider> ModelProgressSlider;
    std::vector<Ref<SceneObject>> AllCutLine;
    Ref<SceneObject> CutLineParent;
    Template CutLinePrefab;
    bool isMissileShootStart = false; ///< A launch is winding up; enemies keep their destinations meanwhile.
    bool isIntroStart = false;        ///< A tutorial step shows.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void RestartGame();
    Ref<ParticleSystem> CreateAbilityEffect(const Template& effect);
    static ShieldManager& shieldManager();
    /// The name of an analytics event: `pattern` with the number of the level at hand for its {0}.
    static std::string EventName(std::string_view pattern);

    void PlayIntro();
    void FlyCameraTo(Vec3 position, Vec3 angles);
    void SlideUnitsIn();
    /// The level is over, or about to be lost: nothing may start it again.
    bool IsDecided() const;
    void StartPlay();
    void CheckTutorialTriggers();
    void ShowTutorialStep(int step);

    void ResetSpawnFlags();
    void GenerayePlayer();
    SceneObject& AddOwnUnit(const PlayerControlData& entry);
    void SpawnStaticEnemies();
    void SpawnDueEntries();
    void SpawnEnemies(const PlayerControlData& Enemies);
    void SpawnObstacles(const ObstacleControlData& obstacle);
    void EnlistObstacle(SceneObject& object, const ObstacleControlData& entry);
    BoosterManager& SpawnBoosters(const LevelBoosterData& booster, SceneObject* parent);
    void SpawnCoin(Vec3 position);
    void AddBackwardBoundary();

    void LevelProgressData(int levelData);
    void UpdateProgress();
    void ShowProgressBar();

    Ref<SceneObject> boundary;
    float oldProgress = 0;  ///< Levels of the rescue target that were won before this one.
    float ProgressData = 0; ///< The bar's value, in levels.
};

} // namespace TavroZumbit
