#pragma once

namespace TavroZumbit {

/// The saved progress of one upgradeable controller.
struct UpgradeData {
    int CurrentLevelIndex = 0;    ///< Its weapon level.
    int CurrentProgressIndex = 0; ///< The upgrade step within that level.
    int TotalCard = 0;
    bool isLock = false;
    bool isUnavailable = false;

    bool operator==(const UpgradeData&) const = default;
};

} // namespace TavroZumbit
