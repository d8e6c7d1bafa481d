/*
 * Plays the campaign from the saved game, level by level, through the same screens as a player.
 * PlayCampaign repeats PlayUntilWon, which makes its tries through PlayLevel: GoToBattle answers
 * one screen after another until a level runs, Fight steers until it ends, and then the result's
 * button is awaited. That button is left untapped, and the next GoToBattle taps it as one of the
 * ways on. Each of these waits has a deadline, so a run that hangs ends with an error.
 */
#include "playtest/bot/Bot.h"

#include <fmt/format.h>

#include "battle/health/HealthBarManager.h"
#include "battle/level/GamePlayManager.h"
#include "battle/units/Player.h"
#include "foundation/StaticData.h"
#include "platform/scene/Scenes.h"
#include "playtest/Driver.h"
#include "playtest/Screen.h"
#include "playtest/bot/Shopping.h"
#include "screens/tutorial/FTUE_Manager.h"

namespace playtest {

using namespace TavroZumbit;

namespace {

constexpr const MyPlayerData& saved = StaticData::playerData;
constexpr int kCars = 3;

/// How long he takes to look at a screen before he taps.
constexpr float kGlanceSeconds = 0.7f;
/// Long enough for the dashboard to count a won level in, which may end in a rescue or a tutorial step.
constexpr float kProgressSeconds = 5;
/// And for the upgrade popup to count up what was bought.
constexpr float kUpgradeSeconds = 3;
constexpr float kLongestMenuSeconds = 180;
constexpr float kLongestLevelSeconds = 240;
const Vec2 kAnywhere{540, 900};

/// The buttons that only lead on, or put something away.
constexpr const char* kWaysOn[] = {"AdClose", "RateClose", "RescueContinue", "Continue", "Retry", "UpgradeClose"};

// A level's intro counts too, so Fight takes over there and follows the tutorial.
bool IsInBattle() {
    const auto& level = GamePlayManager::instance;
    return level && (level->IsPlaying() || level->isIntroStart);
}

float LeadHealth(const GamePlayManager& level) {
    if (!level.IsLeadAlive()) return 0;
    const HealthBarManager& bar = *level.characterController->healthBarManager;
    return bar.currentHealth / bar.maxHealth;
}

} // namespace

// Cars count from 1: seed 1 gives 1 + 2 % 3 = 3, and seed 2 gives 1 + 0 = 1.
Bot::Bot(Driver& driver, const Habits& habits)
    : driver(driver),
      habits(habits),
      steersman(driver, habits.seed),
      favouriteCar(1 + int((habits.seed + 1) % kCars)) {}

std::vector<LevelRecord> Bot::PlayCampaign(const std::function<void(const LevelRecord&)>& report) {
    std::vector<LevelRecord> records;
    while (!saved.IsGameCompleted) {
        const LevelRecord& record = records.emplace_back(PlayUntilWon());
        if (report) report(record);
        // The lost level is already among the records, so the last record tells where the campaign
        // stopped.
        if (!record.last.won) break;
    }
    return records;
}

LevelRecord Bot::PlayUntilWon() {
    LevelRecord record;
    record.level = saved.LevelNumber + 1;
    // After a win without steering the loop below is skipped, and tries stays at 0.
    if (habits.triesIdleFirst) record.last = record.idle.emplace(PlayLevel(false));
    for (; !record.last.won && record.tries < kMostTries; ++record.tries) record.last = PlayLevel(true);
    record.attack = AttackOf(int(ControllerName::Tavro)) + AttackOf(StrongestCar(favouriteCar));
    record.coins = saved.TotalCoins;
    return record;
}

Attempt Bot::PlayLevel(bool steers) {
    GoToBattle();
    const Attempt attempt = Fight(steers);
    driver.WaitUntil([&] { return CanTap(attempt.won ? "Continue" : "Retry"); }, kLongestMenuSeconds, "the result");
    return attempt;
}

void Bot::GoToBattle() {
    hasWatchedProgress = false;
    const double deadline = driver.Seconds() + kLongestMenuSeconds;
    // With glance at 0 the first screen is answered at once. After that the battle is looked for
    // on each frame, while screens are answered at least kGlanceSeconds apart.
    for (double glance = 0; !IsInBattle(); driver.Step()) {
        if (driver.Seconds() > deadline) throw Stuck("found no way into the next level");
        if (driver.Seconds() < glance) continue;
        AnswerScreen();
        glance = driver.Seconds() + kGlanceSeconds;
    }
}

void Bot::AnswerScreen() {
    // The name is tested first, so that a different scene does not use up the flag and the long
    // wait comes once for each GoToBattle.
    if (Use<Scenes>().Active().name == "Dashboard" && !std::exchange(hasWatchedProgress, true)) {
        driver.Wait(kProgressSeconds);
    }
    if (FollowTutorial()) return;
    for (const char* button : kWaysOn) {
        if (CanTap(button)) return driver.Tap(button);
    }
    if (!CanTap("Battle")) return;
    // Battle can be tapped in two situations: with a level loaded a car is picked first, and
    // without one there is a chance to spend coins.
    if (GamePlayManager::instance) {
        driver.Wait(kGlanceSeconds);
        driver.Tap(fmt::format("CarCard{}", StrongestCar(favouriteCar)));
    } else if (habits.buysUpgrades) {
        SpendCoins(driver, favouriteCar);
    }
    driver.Tap("Battle");
}

/// Taps what the tutorial's hand points at. Any other step ends with a tap anywhere.
bool Bot::FollowTutorial() {
    if (!FTUE_Manager::instance || !FTUE_Manager::instance->IsIntroStart) return false;
    // Steering and tapping share the driver's pointer, so it is let go before the taps below.
    steersman.LetGo();
    driver.Wait(kGlanceSeconds);
    if (CanTap("UpgradePopup/Upgrade")) {
        driver.Tap("UpgradePopup/Upgrade");
        driver.Wait(kUpgradeSeconds);
    } else if (CanTap("Battle")) {
        driver.Tap("Battle");
    } else {
        driver.TapAt(kAnywhere);
    }
    return true;
}

Attempt Bot::Fight(bool steers) {
    const GamePlayManager& level = *GamePlayManager::instance;
    const double deadline = driver.Seconds() + kLongestLevelSeconds;
    const int number = level.LevelData->LevelIndex;
    for (float shotTime = 0; level._gameState != GameState::End; driver.Step()) {
        if (driver.Seconds() > deadline) throw Stuck(fmt::format("level {} does not end", number));
        if (habits.secondsBetweenShots > 0 && level.currentTimer >= shotTime) {
            driver.Shot(fmt::format("level{:02}_{:03.0f}s", number, shotTime));
            // Counts on from when the shot was due, so lateness does not add up: at 10 s apart
            // they fall due at 0, 10 and 20.
            shotTime += habits.secondsBetweenShots;
        }
        // The tutorial is answered even in a try without steering, and on a frame where it was, he
        // does not steer.
        if (!FollowTutorial() && steers && level.IsPlaying()) steersman.Steer();
    }
    steersman.LetGo();
    return {StaticData::isWin == 1, level.currentTimer, LeadHealth(level)};
}

} // namespace playtest
