#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

/// Knows whether the device is online.
class InternetConnectivity final : public Component {
public:
    static inline Ref<InternetConnectivity> Instance;

    /// Whether the device reports any network at all.
    bool CheckInternet() const;
};

} // namespace TavroZumbit
