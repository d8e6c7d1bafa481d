/*
 * Plays one finger frame by frame: look, decide, wait out a reaction, then move. Steer settles
 * whether the finger should be down, lets Think renew the decision, and moves the finger a little
 * toward the current goal. ChooseGoal foretells the root's course to a set of places and adds up
 * what the concerns on each course are worth. A new choice waits in intent and becomes goal only
 * when due, so the hand acts on what was seen a moment ago.
 */
#include "playtest/bot/Steersman.h"

#include "battle/level/GamePlayManager.h"
#include "playtest/Driver.h"
#include "playtest/bot/Concerns.h"

namespace playtest {

using namespace TavroZumbit;

namespace {

constexpr float kQuickestReaction = 0.2f;
constexpr float kSlowestReaction = 0.36f;
constexpr float kAimError = 0.8f;

// The hand, in reference pixels.
const Vec2 kThumbRest{540, 420};
constexpr float kThumbReach = 500;
constexpr float kThumbSpeed = 1000;
constexpr float kStickPush = 120;
/// The share of the way to his goal that he drags in a frame, so that he slows as he arrives.
constexpr float kDragShare = 0.2f;
/// With the joystick, this near is there.
constexpr float kArrived = 1.2f;

// What he has learnt of the controls.
constexpr float kStepsPerSecond = 50;
constexpr float kDragUnitsPerPixel = 0.01f;
constexpr float kStickSpeedShare = 0.25f;

// His planning.
constexpr float kForesightStep = 0.1f;
constexpr float kLaneSpacing = 0.75f;
constexpr float kSpotSpacing = 4;
/// What it costs to change his mind, and to stand off the middle, for each unit.
constexpr float kReluctance = 0.12f;
constexpr float kEdgeShyness = 0.05f;

const EachSagmentData& Segment() {
    return GamePlayManager::instance->m_CurrentSagmentData;
}

Vec2 RootPlace() {
    return OnGround(GamePlayManager::instance->Root().Position());
}

Vec2 Toward(Vec2 from, Vec2 to, float distance) {
    const float gap = glm::distance(from, to);
    return gap <= distance ? to : from + (to - from) * (distance / gap);
}

/// How the moving root would go on from here: to `held` until his hand reacts, and then to `goal`.
struct Course {
    // After 1 second, 0.36 s have gone toward held and 0.64 s toward goal, with the run forward
    // added for the whole second.
    Vec2 At(float seconds) const {
        const float before = std::min(seconds, kSlowestReaction);
        const Vec2 steered = Toward(Toward(start, held, speed * before), goal, speed * (seconds - before));
        return steered + Vec2(0, runSpeed * seconds);
    }

    /// What is sooner counts for more, and harm counts for as long as it lasts.
    float Worth(const Concern& concern) const {
        float worth = 0;
        // Up to kSlowestReaction the course is the same for every goal, so it could not help to
        // choose between them.
        for (float seconds = kSlowestReaction; seconds <= concern.notice; seconds += kForesightStep) {
            const Vec2 gap = glm::abs(concern.middle + concern.velocity * seconds - At(seconds));
            if (gap.x > concern.reach.x || gap.y > concern.reach.y) continue;
            // A gain is taken once, at first touch: 30 reached at 0.36 s counts 30 / 1.36, about
            // 22.
            if (concern.worth > 0) return concern.worth / (1 + seconds);
            // The first touch of harm counts in full but for its delay, and each later step adds a
            // tenth: -20 from 0.36 s over three steps gives -14.7 - 2 - 2 = -18.7.
            worth += concern.worth * (worth == 0 ? 1 / (1 + seconds) : kForesightStep);
        }
        return worth;
    }

    Vec2 start, held, goal;
    float speed, runSpeed;
};

std::vector<Vec2> PossibleGoals() {
    const EachSagmentData& segment = Segment();
    // The present place comes first, so that staying is a choice and wins a tie in ChooseGoal.
    std::vector<Vec2> goals{RootPlace()};
    if (segment.gameModeType == GameModeType::JoystickMovement) {
        for (float z = segment.BottomValue; z <= segment.TopValue; z += kSpotSpacing) {
            for (float x = segment.MinValue; x <= segment.MaxValue; x += kSpotSpacing) goals.emplace_back(x, z);
        }
    } else {
        for (float x = segment.MinValue; x <= segment.MaxValue; x += kLaneSpacing) goals.emplace_back(x, RootPlace().y);
    }
    return goals;
}

} // namespace

void Steersman::Steer() {
    // A change of movement mode takes a frame to lift the finger, so a drag is not carried on as a
    // push of the stick.
    if (std::exchange(mode, Segment().gameModeType) != Segment().gameModeType) return LetGo();
    if (mode == GameModeType::NoMovement) return;
    if (!finger) {
        goal = RootPlace();
        return driver.Press(finger.emplace(kThumbRest));
    }
    Think();
    mode == GameModeType::JoystickMovement ? PushStick() : Drag();
}

void Steersman::LetGo() {
    if (std::exchange(finger, {})) driver.Release();
    intent.reset();
}

void Steersman::Think() {
    if (intent && driver.Seconds() < intent->due) return;
    // Has to come before ChooseGoal, which takes goal as the place the hand is still heading for.
    if (intent) goal = intent->goal;
    const Vec2 error{whim.Float(-kAimError, kAimError), 0};
    intent = {ChooseGoal() + error, driver.Seconds() + whim.Float(kQuickestReaction, kSlowestReaction)};
}

Vec2 Steersman::ChooseGoal() const {
    const EachSagmentData& segment = Segment();
    const bool roams = mode == GameModeType::JoystickMovement;
    const Vec2 root = RootPlace();
    const Vec2 middle{0, roams ? (segment.BottomValue + segment.TopValue) / 2 : root.y};
    // Without the joystick the root may run on in z, so the held goal keeps its x and takes the
    // root's z. Top thumb speed then gives 0.01 * 1000 = 10 units a second for each unit of
    // horizontalSpeed.
    Course course{.start = root,
                  .held = roams ? goal : Vec2(goal.x, root.y),
                  .goal = root,
                  .speed = segment.horizontalSpeed * (roams ? kStickSpeedShare : kDragUnitsPerPixel * kThumbSpeed),
                  .runSpeed = mode == GameModeType::ForwardMovement ? segment.m_Speed * kStepsPerSecond : 0};

    const std::vector<Concern> concerns = LookAtRoad();
    Vec2 best = root;
    float bestWorth = std::numeric_limits<float>::lowest();
    for (const Vec2& candidate : PossibleGoals()) {
        course.goal = candidate;
        float worth =
            -kReluctance * glm::distance(candidate, course.held) - kEdgeShyness * glm::distance(candidate, middle);
        for (const Concern& concern : concerns) worth += course.Worth(concern);
        if (worth > bestWorth) std::tie(best, bestWorth) = std::pair{candidate, worth};
    }
    return best;
}

void Steersman::Drag() {
    const float way = Clamp(goal.x, Segment().MinValue, Segment().MaxValue) - RootPlace().x;
    // With 1 unit to go and horizontalSpeed 2, the finger is asked to move 0.2 * 1 / (0.01 * 2) =
    // 10 pixels.
    MoveFingerToward(*finger + Vec2(kDragShare * way / (kDragUnitsPerPixel * Segment().horizontalSpeed), 0));
    // Out of reach, the finger lifts, and the next Steer puts it down at kThumbRest again.
    if (std::abs(finger->x - kThumbRest.x) > kThumbReach) LetGo();
}

void Steersman::PushStick() {
    const Vec2 way = goal - RootPlace();
    // Once there, the finger goes back to rest, which also keeps a zero vector out of normalize.
    MoveFingerToward(kThumbRest + (glm::length(way) < kArrived ? Vec2() : glm::normalize(way) * kStickPush));
}

void Steersman::MoveFingerToward(Vec2 place) {
    finger = Toward(*finger, place, kThumbSpeed * Driver::kFrameSeconds);
    driver.MoveTo(*finger);
}

} // namespace playtest
