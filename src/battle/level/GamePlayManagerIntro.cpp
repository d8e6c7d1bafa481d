// From the camera intro to play, and the tutorial steps that interrupt it.

#include <fmt/format.h>

#include "battle/level/GamePlayManager.h"
#include "battle/units/CarController.h"
#include "battle/units/Player.h"
#include "foundation/StaticData.h"
#include "foundation/utility/Extends.h"
#include "foundation/utility/LogData.h"
#include "platform/render/Camera.h"
#include "screens/carchoice/ZumbitSelectionView.h"
#include "screens/tutorial/FTUE_Manager.h"

namespace TavroZumbit {
namespace {

constexpr int kFirstLevel = 1;

/// The view of the heroes behind the car choice.
const Vec3 kGarageOffset{0, 20, -25};
const Vec3 kGarageAngles{45, 0, 0};

constexpr float kSlideInDistance = 20;
constexpr float kSlideInSeconds = 1;
constexpr float kSecondsAfterSlideIn = 0.5f;

/// A tutorial step that starts when the level has gone past that step's `TimeInterval`.
struct TutorialTrigger {
    enum class Measure { Distance, Time };

    int levelIndex;
    int introId;
    Measure measure;
    int step;
};

// The intro id makes the steps of a level run in order. In level 1, id 2 waits for step 1; closing
// that step raises the id to 3, which arms step 7.
constexpr TutorialTrigger kTutorialTriggers[] = {
    {.levelIndex = 1, .introId = 2, .measure = TutorialTrigger::Measure::Distance, .step = 1},
    {.levelIndex = 1, .introId = 3, .measure = TutorialTrigger::Measure::Distance, .step = 7},
    {.levelIndex = 2, .introId = 5, .measure = TutorialTrigger::Measure::Time, .step = 3},
    {.levelIndex = 3, .introId = 7, .measure = TutorialTrigger::Measure::Distance, .step = 4},
};

} // namespace

// Picks one of three openings. Without a car the camera flies to the first segment's play view;
// with a car, the first level slides the units in, and later levels fly to the garage view around
// the root. Each of them ends in CheckForIntro.
void GamePlayManager::PlayIntro() {
    const bool isFirstLevel = LevelData->LevelIndex == kFirstLevel;
    if (!isFirstLevel) {
        const TransformData& start = LevelData->startCameraPosition;
        Camera::Main()->Object().SetPosition(start.position).SetRotation(start.rotation);
    }

    if (!LevelData->OwnCar.Prefab) {
        const EachSagmentData& segment = m_CurrentSagmentData;
        Vec3 position = LevelData->ControllerTransformData.position + segment.CameraPos;
        // Keeps the camera inside the segment's sideways limits: with limits of -2 and 2, an x of
        // 3.5 becomes 2.
        position.x = Clamp(position.x, segment.MinValue, segment.MaxValue);
        FlyCameraTo(position, segment.CameraAngle);
    } else if (isFirstLevel) {
        SlideUnitsIn();
    } else {
        FlyCameraTo(Root().Position() + kGarageOffset, kGarageAngles);
    }
}

void GamePlayManager::FlyCameraTo(Vec3 position, Vec3 angles) {
    SceneObject& camera = Camera::Main()->Object();
    tween::Rotate(camera, angles, LevelData->CameraAnimationTime);
    // Both tweens last equally long, but only this one carries the follow-up, so CheckForIntro
    // runs once per flight.
    tween::Move(camera, position, LevelData->CameraAnimationTime).OwnedBy(*this).Then([this] { CheckForIntro(); });
}

// Sets both units 20 back and lets them glide to local z 0 in 1 s. The PlayerMove state makes
// OnPhysicsStep keep the lead's forward input at 1 meanwhile. CheckForIntro follows 0.5 s after
// the slide, 1.5 s from the start.
void GamePlayManager::SlideUnitsIn() {
    _gameState = GameState::PlayerMove;
    SceneObject& lead = characterController->Object();
    SceneObject& car = carController->Object();
    for (SceneObject* unit : {&car, &lead}) unit->SetLocalPosition(unit->LocalPosition() - kForward * kSlideInDistance);
    characterController->zMove(1);
    tween::LocalMoveZ(lead, 0, kSlideInSeconds);
    tween::LocalMoveZ(car, 0, kSlideInSeconds).OwnedBy(*this).Then([this] {
        // Only the slide's own state is replaced; a state set by something else in the meantime is
        // kept.
        if (_gameState == GameState::PlayerMove) _gameState = GameState::CameraMove;
        CallLater(kSecondsAfterSlideIn, [this] { CheckForIntro(); });
    });
}

void GamePlayManager::CheckForIntro() {
    if (LevelData->OwnCar.Prefab && LevelData->LevelIndex > kFirstLevel) {
        ZumbitSelectionView::instance->ShowSwipeSelectionScreen([] {}, [this] { StartPlay(); });
    } else {
        StartPlay();
    }
    const auto& introId = StaticData::playerData.IntroId;
    // Moves a new player from id 1 to 2, the id that the first entry of kTutorialTriggers waits
    // for.
    if (LevelData->LevelIndex == kFirstLevel && introId == 1) introId += 1;
    LogData::Log(fmt::format("intro data ::{}LevelData.LevelIndex ::  {}", introId.Get(), LevelData->LevelIndex));
}

bool GamePlayManager::IsDecided() const {
    return _gameState == GameState::End || !IsLeadAlive();
}

void GamePlayManager::StartPlay() {
    // This call arrives late, from a tween, a timer or the car choice, so the level may have been
    // decided since.
    if (IsDecided()) return;
    _gameState = GameState::Playing;
    ShowProgressBar();
}

void GamePlayManager::CheckTutorialTriggers() {
    if (isIntroStart || IsDecided()) return;
    for (const TutorialTrigger& trigger : kTutorialTriggers) {
        if (trigger.levelIndex != LevelData->LevelIndex || trigger.introId != StaticData::playerData.IntroId) continue;
        const float reached = trigger.measure == TutorialTrigger::Measure::Time ? currentTimer : Root().Position().z;
        // Despite its name, TimeInterval is compared with the root's z for distance triggers and
        // with seconds of play for time triggers. The return limits a frame to one step.
        if (reached > FTUE_Manager::instance->introDatas.at(trigger.step).TimeInterval) {
            return ShowTutorialStep(trigger.step);
        }
    }
}

// The flag keeps CheckTutorialTriggers from starting another step while this one shows, and the
// pause stops the timer and the road. Closing the step undoes both, unless the level was decided
// meanwhile.
void GamePlayManager::ShowTutorialStep(int step) {
    isIntroStart = true;
    Pause();
    Extends::SetDisable(ProgressDataBg);
    // The tutorial outlives the scene.
    const auto resume = [level = Ref<GamePlayManager>(this)] {
        if (!level) return;
        level->isIntroStart = false;
        const bool goesOn = !level->IsDecided();
        if (goesOn) level->_gameState = GameState::Playing;
        // The id advances even when the level is already decided, so a step that was shown does
        // not trigger again.
        StaticData::playerData.IntroId += 1;
        if (goesOn) level->ShowProgressBar();
    };
    FTUE_Manager::instance->ShowIntro(
        step, [] {}, resume);
}

} // namespace TavroZumbit
