#pragma once

#include "foundation/model/Enumerations.h"
#include "foundation/objects/Singleton.h"

namespace TavroZumbit {

/// The hub through which coins, gems, cards and the rescue progress change, and which announces the changes.
class ScoreHandles final : public SingletonDontDestoy<ScoreHandles> {
public:
    /// Coins and gems after a change.
    static inline Event<int, int> OnScoreUpdate;
    /// The old and new progress in the current rescue target, and its number of levels.
    static inline Event<float, float, float> OnlevelProgressUpdate;
    /// The old and new rescue target, and whether to animate the change.
    static inline Event<int, int, bool> OnlevelUpdate;

    /// Totals saturate, and a deduction stops at 0.
    void AddCoins(int CoinCount);
    void DeductCoins(int CoinCount);
    void AddGems(int GemsCount);
    void DeductGems(int GemsCount);
    /// Also unlocks the cards' controller.
    void AddCards(CardType type, int Count);
    void DeductCard(CardType type, int Count);

    /// Records one more level won, and moves the current target's progress by `progressCount`.
    void UpdatelevelProgress(int progressCount);
    /// Moves on by `levelCount` rescue targets.
    void Updatelevel(int levelCount);

    void ScoreUpdate(int CoinCount, int GemsCount);
    void LevelProgress(float oldProgressCount, float progressCount);
    void LevelUpdate(int oldlevel, int level, bool isAnim);
};

} // namespace TavroZumbit
