#pragma once
// The rules that the game comes with and that a server may replace.

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace TavroZumbit {

struct Ad_Units {
    std::string Unit_Position; ///< The name of a member of RewardType, InterstitialType or AppOpen.
    bool Unit_Enable = false;
};
BOOST_DESCRIBE_STRUCT(Ad_Units, (), (Unit_Position, Unit_Enable))

struct Ad_Units_Reward : Ad_Units {};
BOOST_DESCRIBE_STRUCT(Ad_Units_Reward, (Ad_Units), ())

struct Ad_Units_Other : Ad_Units {
    float Unit_Probability_Percentage = 0;          ///< Each roll moves it, for this run only.
    int Unit_Start_Level_Index = 0;                 ///< The unit serves once the saved level number is above this.
    float Unit_Probability_Increase_Percentage = 0; ///< Added after a roll that failed.
    float Unit_Probability_Decrease_Percentage = 0; ///< Taken off after a roll that passed.
};
BOOST_DESCRIBE_STRUCT(Ad_Units_Other, (Ad_Units),
                      (Unit_Probability_Percentage, Unit_Start_Level_Index, Unit_Probability_Increase_Percentage,
                       Unit_Probability_Decrease_Percentage))

/// Where ads may show, and how often.
struct Admix_Ad {
    std::vector<Ad_Units_Other> InterstitialAd_Unit;
    std::vector<Ad_Units_Reward> RewardAd_Unit;
    std::vector<Ad_Units_Other> AppOpenAd_Unit;
    std::vector<Ad_Units_Other> BannerAd_Unit;
};
BOOST_DESCRIBE_STRUCT(Admix_Ad, (), (InterstitialAd_Unit, RewardAd_Unit, AppOpenAd_Unit, BannerAd_Unit))

struct App_Update {
    bool force_update = false;             ///< The update popup has no close button.
    std::string update_version;            ///< An older app gets the popup.
    std::string minimum_supported_version; ///< An older app cannot close it.
};
BOOST_DESCRIBE_STRUCT(App_Update, (), (force_update, update_version, minimum_supported_version))

/// Never fetched.
struct StoreData {
    int WatchAdCoinAmount = 0;
};

} // namespace TavroZumbit
