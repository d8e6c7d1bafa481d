// What the shipped campaign has to offer, beyond the rules that the loader checks.

#include <set>

#include <boost/mp11/algorithm.hpp>
#include <gtest/gtest.h>

#include "content/GameSetup.h"
#include "foundation/StaticData.h"
#include "platform/core/EnumName.h"
#include "support/GameRun.h"

namespace TavroZumbit {
namespace {

// The data has no field for this kind; the checklist works it out from two members of a booster.
// The macro also describes the enumerators to Boost, so they can be listed by name like those of
// the game's own enumerations.
BOOST_DEFINE_ENUM_CLASS(GroupKind, Gates, PickUps, Prize);

class CampaignData : public testing::Test {
protected:
    // Flattens the targets' levels into one list in campaign order, which the tests rely on when
    // they take the last level or unlock cards along the way. The pointers are borrowed from the
    // game data.
    CampaignData() {
        for (const LevelProgessClass& target : data.LevelProgressData->levelProgessClasses) {
            for (const auto& level : target.AllLevelData) levels.push_back(level.get());
        }
    }

    // Has to stay the first member: members are initialised in this order, and the reference below
    // is looked up in the game that this one prepares.
    testing::GameRun run{PrepareGame};
    const GameData& data = Use<GameData>();
    std::vector<const LevelData*> levels;
};

/// Ticks off the members of enumerations.
class Checklist {
public:
    // Notes each value under its type's name as well as its number, since two enumerations may
    // both have a member 0. Ticking a value again changes nothing.
    template <class... Enum>
    void Tick(Enum... members) {
        (ticked.emplace(typeid(Enum).name(), int(members)), ...);
    }

    template <class Enum>
    void ExpectAllOf() const {
        for (const auto& member : kEnumMembers<Enum>) {
            EXPECT_TRUE(ticked.contains({typeid(Enum).name(), int(member.value)})) << "nobody meets " << member.name;
        }
    }

    // A plain overload wins over the template where both fit, so a weapon is taken apart here and
    // not cast to int. The fire type comes from the first upgrade step alone, so the weapon needs
    // at least one.
    void Tick(const GunsBehavious& weapon) { Tick(weapon.weaponType, weapon.UpgradeData[0]->gunData._fireType); }

    void Tick(const LevelBoosterData& group) {
        for (const EachBoosterData& booster : group.boosterParentData.listBooster) {
            const BoosterData& data = booster.boosterData;
            // Movement is asked about first: a booster that is not static is a pick-up even if it
            // has an image. Among static ones, the image tells a prize from a gate.
            const GroupKind kind = !data.isStatic     ? GroupKind::PickUps
                                   : data.ImageObject ? GroupKind::Prize
                                                      : GroupKind::Gates;
            Tick(data.BoosterType, kind);
        }
    }

private:
    std::set<std::pair<std::string, int>> ticked;
};

// Gathers what the heroes' weapons and the levels use, then demands every member of the listed
// enumerations. A new enumerator therefore fails here until the campaign uses it.
TEST_F(CampaignData, ShowsEverythingThatTheBattleCanDo) {
    Checklist seen;
    // Ticked by hand, so that no weapon in the campaign has to be of this type.
    seen.Tick(WeaponType::None);
    for (const auto& controller : data.AllLevelUpData) {
        for (const auto& weapon : controller->eachGunBehaviour) seen.Tick(*weapon);
    }
    for (const LevelData* level : levels) {
        seen.Tick(level->LevelWinType, level->cardType);
        for (const auto& segment : level->AllSagments) seen.Tick(segment.eachSagmentData.gameModeType);
        for (const auto& entry : level->AllEnemies) {
            const ControllerData& robot = entry.controllerClass;
            seen.Tick(robot.controllerType, robot.obstacleType);
            if (robot.weaponData) seen.Tick(*robot.weaponData);
            // A punch is no weapon in the data, so it counts only for an unarmed robot whose punch
            // does damage.
            if (!robot.weaponData && robot._punchDamage > 0) seen.Tick(WeaponType::Punch);
        }
        for (const auto& entry : level->AllObstacle) {
            seen.Tick(entry.obstcleData.obstacleName, entry.obstcleData.obstacleDamageType);
            seen.Tick(entry.boosterData);
        }
        for (const auto& group : level->AllBoosterData) seen.Tick(group);
    }

    using Kinds = boost::mp11::mp_list<GameModeType, LevelWinType, CardType, GunFireType, WeaponType, ControllerType,
                                       ObstacleName, ObstacleDamageType, ObstacleSpawnType, BoosterType, GroupKind>;
    // The call passes a value of each type in the list, but only its type matters; the value
    // itself is ignored.
    boost::mp11::mp_for_each<Kinds>([&seen]<class Enum>(Enum) { seen.ExpectAllOf<Enum>(); });
}

TEST_F(CampaignData, EndsEachRescueWithItsOwnVillain) {
    std::vector<std::pair<int, std::string>> bosses;
    for (const LevelData* level : levels) {
        for (const auto& entry : level->AllEnemies) {
            if (entry.controllerClass.controllerType == ControllerType::Boss)
                bosses.emplace_back(level->LevelIndex, entry.Prefab.name);
        }
    }
    // The order counts as well as the content. The outer parentheses keep the preprocessor from
    // splitting the braced list at its commas.
    EXPECT_EQ(bosses, (decltype(bosses){{5, "Bosses/Ringmaster"}, {10, "Bosses/Bandit"}, {16, "Bosses/Clockmaker"}}));
    for (const auto& target : data.LevelProgressData->levelProgessClasses) {
        const int last = target.AllLevelData.back()->LevelIndex;
        // Exactly one boss has to stand in the last level of each target, so a second one there
        // fails as much as none.
        EXPECT_EQ(std::ranges::count(bosses, last, &std::pair<int, std::string>::first), 1) << target.ModelName;
    }
}

TEST_F(CampaignData, PaysTheCardsForEveryGunBeforeTheLastLevel) {
    for (const auto& controller : data.AllLevelUpData) {
        int cards = 0;
        for (const LevelData* level : levels) {
            // The last level's cards are left out, as they come too late for this test. If a
            // hero's levels pay 3, 4 and, in the last one, 5, then guns costing 3 and 4 leave 7 -
            // 7 = 0, which still passes.
            if (level != levels.back() && level->cardType == controller->cardType) cards += level->cardValue;
        }
        const auto& weapons = controller->eachGunBehaviour;
        // Starts at 1, so the price of a hero's first gun is not counted.
        for (size_t i = 1; i < weapons.size(); ++i) cards -= weapons[i]->LevelupCardValue;
        EXPECT_GE(weapons.size(), 3) << controller->LevelupName;
        EXPECT_GE(cards, 0) << controller->LevelupName;
    }
}

/// Only a hit kills, so a booster that emptied the bar would leave a hero walking on without any health.
TEST_F(CampaignData, HasNoBoosterThatCanTakeTheLastHealth) {
    for (const LevelData* level : levels) {
        for (const auto& group : level->AllBoosterData) {
            for (const EachBoosterData& entry : group.boosterParentData.listBooster) {
                const BoosterData& booster = entry.boosterData;
                if (booster.BoosterType != BoosterType::PlayerHP && booster.BoosterType != BoosterType::CarHP) continue;
                // A flat value has to be above 0, while a percentage may be negative down to, but
                // not including, -50: -49 passes and -50 fails.
                EXPECT_GT(booster.BoosterValue, booster.isNumber ? 0 : -50) << "level " << level->LevelIndex;
            }
        }
    }
}

/// Percentages round to whole numbers, so a small one can come to nothing.
bool Changes(const BoosterData& gate, const GunData& gun) {
    const auto byPercent = [&gate](float value) {
        return StaticData::ApplyPercentageBoost(value, gate.BoosterValue) != 0;
    };
    switch (gate.BoosterType) {
        case BoosterType::Damage: return byPercent(gun.Damage);
        case BoosterType::FireRate: return byPercent(gun.FireRate);
        case BoosterType::FireSpeed: return byPercent(gun.FireSpeed);
        // The remaining kinds do not depend on the gun. They need an amount of at least 1 in
        // either direction, so -1 counts and 0.5 does not.
        default: return std::abs(gate.BoosterValue) >= 1;
    }
}

// Goes through every upgrade step, because a percentage that changes a strong step may round to
// nothing on a weak one.
void ExpectChangesEveryGun(const BoosterData& gate, const LevelUpScriptable& controller) {
    for (const auto& weapon : controller.eachGunBehaviour) {
        for (const auto& step : weapon->UpgradeData)
            EXPECT_TRUE(Changes(gate, step->gunData)) << weapon->GunPrefab.name;
    }
}

/// Every kind works on Tavro, who is always there. Of the kinds for guns, only damage means something to every car's.
TEST_F(CampaignData, HasNoGateOrPrizeThatChangesNothing) {
    // Holds the owners whose guns a level can meet. It grows only after a level has been checked,
    // so a card won in one level counts from the next level on.
    std::set<CardType> unlocked{CardType::TX, CardType::Z1};
    const auto check = [&](const LevelData& level, const LevelBoosterData& group) {
        SCOPED_TRACE(testing::Message() << "level " << level.LevelIndex << ", z " << group.transformData.position.z);
        for (const EachBoosterData& entry : group.boosterParentData.listBooster) {
            const BoosterData& gate = entry.boosterData;
            if (!gate.isStatic) continue;
            EXPECT_TRUE(level.OwnCar.Prefab || gate.BoosterType != BoosterType::CarHP);
            for (const CardType owner : unlocked) {
                if (owner != CardType::TX && gate.BoosterType != BoosterType::Damage) continue;
                // The card type's number serves as the index, so the list of heroes has to follow
                // the order of that enumeration.
                ExpectChangesEveryGun(gate, *data.AllLevelUpData[size_t(owner)]);
            }
        }
    };
    for (const LevelData* level : levels) {
        for (const auto& group : level->AllBoosterData) check(*level, group);
        for (const auto& obstacle : level->AllObstacle) check(*level, obstacle.boosterData);
        unlocked.insert(level->cardType);
    }
}

} // namespace
} // namespace TavroZumbit
