#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

/// The update rules.
struct App_Update {
    bool force_update = false;
    std::string update_version;
    std::string minimum_supported_version;
};

struct StoreData {
    int WatchAdCoinAmount = 0;
};

/// Starts the cloud services, and holds the records that they may replace.
class SkyraManager final : public Component {
public:
    static inline Ref<SkyraManager> Instance;

    StoreData Skyra_StoreData;
    App_Update Skyra_AppUpdate;

    static bool IsVersionLessThan(std::string_view version1, std::string_view version2);
};

} // namespace TavroZumbit
