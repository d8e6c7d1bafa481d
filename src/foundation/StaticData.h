#pragma once

#include "foundation/model/Asset.h"
#include "foundation/state/MyPlayerData.h"
#include "platform/device/DeviceId.h"
#include "platform/scene/PerRun.h"

namespace platform {
class Text;
}

namespace TavroZumbit {

/// What the whole game shares: tuning constants, the saved state and settings, and a few routines.
class StaticData {
    static bool On() { return true; }

public:
    // Tuning. Times are in seconds.

    static constexpr float UpgradeAnimTime = 2.0f;
    static constexpr float ControllerScaleValue = 1.3f;
    static constexpr float ObstacleScaleValue = 1.06f;
    static constexpr float boosterScaleValue = 1.03f;
    static constexpr float boosterScaleTime = 0.1f;
    static constexpr float abilityAnimTime = 0.8f;
    static constexpr float ObstacleBoosterReachTime = 0.4f;
    static constexpr float ObstacleBoosterJumpHeight = 10;
    static constexpr float CoinJumpHeight = 4;
    static inline const Vec3 ObstacleBoosterScale{0.3f};
    static constexpr int SmallEnemyKillCoin = 1;
    static constexpr int MediumEnemyKillCoin = 2;
    static constexpr int BossEnemyKillCoin = 5;
    static inline const Vec3 CoinRotatePos{0, 360, 0};
    static inline const Vec3 CoinJumpPos{0, 2, 0};
    static constexpr float CoinScaleMulti = 0.1f;
    static constexpr float PopupShowTime = 0.35f;

    // Where the designers keep things, and their tags.

    static constexpr std::string_view LevelDataPath = "data/levels";
    static constexpr std::string_view SagmenDataPath = "data/roads";
    static constexpr std::string_view SagmenPreafabPath = "src/content/battle";
    static constexpr std::string_view EnemyPreafabPath = "src/content/battle";
    static constexpr std::string_view PlayerPreafabPath = "src/content/battle";
    static constexpr std::string_view ObstaclePreafabPath = "src/content/battle";
    static constexpr std::string_view BoosterPreafabPath = "src/content/battle";
    static constexpr std::string_view SagmentsDataPath = "data/roads";
    static constexpr std::string_view MaterialsDataPath = "art";
    static constexpr std::string_view PlayerTag = "Player";
    static constexpr std::string_view EnemyTag = "Enemies";

    // Links, from the build's settings.

    static const std::string& URL_PrivacyPolicy();
    static const std::string& URL_TC();
    static const std::string& Mail();
    static const std::string& URL_Playstore();

    // Saved

    static constexpr MyPlayerData playerData{};
    static constexpr Saved<bool> SoundState{"SoundState", On};
    static constexpr Saved<bool> MusicState{"MusicState", On};
    static constexpr Saved<bool> VibrationState{"VibrationState", On};
    static constexpr Saved<std::string> UniquePlayerID{"UniquePlayerID", UniqueDeviceId};
    static constexpr Saved<bool> IsRatingDone{"IsRatingDone"};
    static constexpr Saved<bool> IsAdShow{"IsAdShow", On};
    static constexpr Saved<int> IsPushNotification{"IsPushNotification"}; ///< Counts launches, despite its name.

    // For this run only

    static inline PerRun<int> isWin{-1}; ///< The last level: 1 won, 0 lost, -1 none yet.
    static inline PerRun<Vec3> WinLossScreenIconPosition;

    // Numbers

    /// "12,345" up to 999,999, and from there on "2M" or "2B".
    static std::string FormatNum(int amount);
    /// Has `label` count from `StartValue` to `FinalValue`, and then runs `action`.
    static void StartTextAnim(Text& label, int FinalValue, int StartValue, float time, float delay, Action action = {});
    /// The whole amount to add to `currentValue`; halves round to the even neighbour.
    static float ApplyPercentageBoost(float currentValue, float percentage);
    /// The point at `t` of the quadratic Bezier curve whose control point is `midPoint`.
    static Vec3 CalculateParabolicPosition(Vec3 startPosition, Vec3 midPoint, Vec3 endPosition, float t);

    // Objects and copies

    /// Looks for a component or interface on the object, its parent and its parent's parent, and no further.
    template <class T>
    static T* GetClassFromgameObject(const SceneObject& object) {
        constexpr int kGenerations = 3;
        const SceneObject* candidate = &object;
        for (int i = 0; i < kGenerations && candidate; ++i, candidate = candidate->Parent()) {
            if (T* found = candidate->Find<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    static bool GetClassFromgameObject(const SceneObject& object, T*& component) {
        component = GetClassFromgameObject<T>(object);
        return component != nullptr;
    }

    /// A record of one's own, to change without touching the asset that it came from.
    template <class T>
    static T CloneClass(const T& obj) {
        return obj;
    }

    /// A copy with its own records and lists. The templates, sprites and other assets that it names stay shared.
    template <class T>
    static Asset<T> CloneScriptable(const Asset<T>& obj) {
        if (!obj) Fail("CloneScriptable: \"obj\" is empty");
        return std::make_shared<T>(*obj);
    }
};

} // namespace TavroZumbit
