#pragma once

#include <functional>
#include <vector>

#include "playtest/bot/Steersman.h"

namespace playtest {

/// One try at a level.
struct Attempt {
    bool won = false;
    float seconds = 0; ///< Of play.
    float health = 0;  ///< The share of it that Tavro had left.
};

/// How one level of the campaign went.
struct LevelRecord {
    int level = 0;
    int tries = 0;
    Attempt last;
    std::optional<Attempt> idle; ///< The try without steering, which is not among `tries`.
    int attack = 0;              ///< Of Tavro and his car together, as the upgrade popup shows it.
    int coins = 0;               ///< In the purse afterwards.
};

struct Habits {
    uint64_t seed = 1;        ///< Decides his slips, and which car he likes best.
    bool buysUpgrades = true; ///< Beyond those that the tutorial makes him buy.
    bool triesIdleFirst = false;
    float secondsBetweenShots = 0; ///< Of a level in play. At 0 he takes no pictures.
};

/// A player of the whole game. He reads the game's state to decide, and acts only through the pointer.
/// A screen or level that he cannot get past is Stuck.
class Bot {
public:
    static constexpr int kMostTries = 3;

    Bot(Driver& driver, const Habits& habits);

    /// Plays on from the saved game until it is completed, or a level has beaten him kMostTries times.
    std::vector<LevelRecord> PlayCampaign(const std::function<void(const LevelRecord&)>& report = {});

    /// Goes from any screen into the next level, or after a loss into the same one, and plays it to its result screen.
    Attempt PlayLevel(bool steers);

private:
    LevelRecord PlayUntilWon();
    void GoToBattle();
    void AnswerScreen();
    bool FollowTutorial();
    Attempt Fight(bool steers);

    Driver& driver;
    Habits habits;
    Steersman steersman;
    int favouriteCar;
    bool hasWatchedProgress = false; ///< On this visit to the dashboard.
};

} // namespace playtest
