#pragma once

#include <optional>

#include "foundation/Game.h"

namespace platform {
class Image;
}

namespace TavroZumbit {

/// Small routines that belong to no one class.
class Extends {
public:
    static constexpr RealSeconds WaitForOneSecond{0.75f};

    // Showing and hiding. Given a component, these act on its object.

    static void SetEnable(SceneObject& object) { object.SetActive(true); }
    static void SetEnable(const Component& component) { SetEnable(component.Object()); }
    template <class T>
    static void SetEnable(const Ref<T>& target) {
        SetEnable(*target);
    }

    static void SetDisable(SceneObject& object) { object.SetActive(false); }
    static void SetDisable(const Component& component) { SetDisable(component.Object()); }
    template <class T>
    static void SetDisable(const Ref<T>& target) {
        SetDisable(*target);
    }

    static bool IsActive(const SceneObject& object) { return object.IsActive(); }
    static bool IsActive(const Component& component) { return IsActive(component.Object()); }

    // Time texts

    /// "01:02:03:04"; with `isFixedTime` the two largest units, as "5h 7m" or, in the ad format, "05h : 07m".
    static std::string FormatTimeDay(int totalRemainingSeconds, bool isFixedTime, bool isAdFormatTime);
    /// "26:03:04"; with `isFixedTime` the largest unit alone, as "26h".
    static std::string FormatTime(int totalRemainingSeconds, bool isFixedTime);

    // Conversions

    static double DoubleConversion(int keys) { return keys; }
    /// Takes a decimal point or a decimal comma. Text that is not a whole number gives 0.
    static int64_t LongConversion(std::string_view keys);
    /// The text as ASCII, with "?" for every other character.
    static std::vector<uint8_t> SelectBytes(std::string_view str);
    static std::string_view remove_special_characters() { return "\""; }
    /// Trims quotes from both ends. An empty JSON object gives nothing.
    static std::optional<std::string> RemoveCharacters(std::string_view e);
    /// The two-character number after the last slash; 0 without a slash, and 1000 when there is no such number.
    static int ExtractNumberFromURL(std::string_view url);

    // The cipher: AES-256 under the key of the build's settings, as Base64. Empty or damaged text is a Failure.

    static std::string Encrypt(std::string_view plainText);
    static std::string Decrypt(std::string_view plainText);

    static void StopTimeOut(Component& /*component*/, RoutineHandle routine) { routine.Stop(); }
    static void SetGameData() {}
    static bool IsGameData() { return false; }

    // Popups, in unscaled time. They need the dashboard, so they are defined with the screens.

    /// The dashboard's overlay; null while there is no dashboard.
    static Image* GetOverlays();
    static void OpenPopup(SceneObject& popup, bool isSlowSpeed, Action action, Image* overlay, int childIndex);
    static void ClosePopup(SceneObject& popup, Action action, bool hasOverlay, Image* overlay, int childIndex);

private:
    static const std::string& ENC_KEYS();
    static constexpr char ENC_IV[16] = {};
};

} // namespace TavroZumbit
