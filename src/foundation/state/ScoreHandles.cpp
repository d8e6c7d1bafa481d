/*
 * Changes the saved currencies, cards and rescue progress, then raises the matching event, except
 * for cards, which change without one. Values are stored before an event goes out, so a listener
 * that reads the saved data finds the new state. The progress methods need DDOLData's instance to
 * exist.
 */
#include "foundation/state/ScoreHandles.h"

#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"

namespace TavroZumbit {
namespace {

constexpr const MyPlayerData& player = StaticData::playerData;

// Stops at zero: 30 coins less 50 gives -20, stored as 0. Widening before the negation keeps even
// the lowest int from overflowing.
void Spend(const Saved<int>& total, int amount) {
    total = std::max(SaturatingAdd(total, -int64_t{amount}), 0);
}

// Reading gives a copy, so the edited list must be assigned back to be saved. A type beyond the
// list's end makes at() throw before anything is written.
template <class Change>
void ChangeProgress(CardType type, Change change) {
    std::vector<UpgradeData> list = player.AllProgressData;
    change(list.at(size_t(type)));
    player.AllProgressData = list;
}

int LevelsInCurrentTarget() {
    return int(DDOLData::instance->CurrentTarget().AllLevelData.size());
}

} // namespace

void ScoreHandles::AddCoins(int CoinCount) {
    player.TotalCoins += CoinCount;
    ScoreUpdate(player.TotalCoins, player.TotalGems);
}

void ScoreHandles::DeductCoins(int CoinCount) {
    Spend(player.TotalCoins, CoinCount);
    ScoreUpdate(player.TotalCoins, player.TotalGems);
}

void ScoreHandles::AddGems(int GemsCount) {
    player.TotalGems += GemsCount;
    ScoreUpdate(player.TotalCoins, player.TotalGems);
}

void ScoreHandles::DeductGems(int GemsCount) {
    Spend(player.TotalGems, GemsCount);
    ScoreUpdate(player.TotalCoins, player.TotalGems);
}

void ScoreHandles::AddCards(CardType type, int Count) {
    ChangeProgress(type, [Count](UpgradeData& progress) {
        progress.TotalCard = SaturatingAdd(progress.TotalCard, Count);
        progress.isLock = false;
    });
}

void ScoreHandles::DeductCard(CardType type, int Count) {
    ChangeProgress(type, [Count](UpgradeData& progress) {
        progress.TotalCard = SaturatingAdd(progress.TotalCard, -int64_t{Count});
    });
}

void ScoreHandles::UpdatelevelProgress(int progressCount) {
    const int old = DDOLData::instance->CurrentTargetProgress();
    // With 5 levels and 3 won, adding 1 gives 4, and adding 9 stops at 5.
    const int progress = Clamp(SaturatingAdd(old, progressCount), 0, LevelsInCurrentTarget());
    player.CurrentModelProgressIndex = progress;
    // A negative saved count restarts from 0, so this win makes it 1.
    player.LevelNumber = SaturatingAdd(std::max(player.LevelNumber.Get(), 0), 1);
    LevelProgress(float(old), float(progress));
}

void ScoreHandles::Updatelevel(int levelCount) {
    const DDOLData& data = *DDOLData::instance;
    // Clamped to the list, so moving on from the last target stays there.
    const int target =
        ClampIndex(data.LevelProgressData->levelProgessClasses, SaturatingAdd(data.CurrentTargetIndex(), levelCount));
    player.CurrentModelProgressIndex = 0;
    player.CurrentModelLevelIndex = target;
    LevelUpdate(target - 1, target, true);
}

void ScoreHandles::ScoreUpdate(int CoinCount, int GemsCount) {
    OnScoreUpdate(CoinCount, GemsCount);
}

void ScoreHandles::LevelProgress(float oldProgressCount, float progressCount) {
    OnlevelProgressUpdate(oldProgressCount, progressCount, float(LevelsInCurrentTarget()));
}

void ScoreHandles::LevelUpdate(int oldlevel, int level, bool isAnim) {
    OnlevelUpdate(oldlevel, level, isAnim);
}

} // namespace TavroZumbit
