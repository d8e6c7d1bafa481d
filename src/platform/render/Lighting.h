#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

/// The light, sky and fog of a place. A surface shows its colour times the sum of the fill and the sun that reach it,
/// so the two should add up to about white. The defaults are a clear day.
struct Atmosphere {
    Vec3 sunDirection{0.5f, -0.78f, 0.38f}; ///< The way its light travels; any length.
    Color sun{0.5f, 0.42f, 0.26f, 1};
    Color skyFill{0.58f, 0.64f, 0.78f, 1};    ///< On what faces up.
    Color groundFill{0.52f, 0.48f, 0.54f, 1}; ///< On what faces down.
    Color rim{0.3f, 0.32f, 0.34f, 1};         ///< Added along outlines.

    Color skyTop = Rgb(0x4FA8F5);
    Color skyHorizon = Rgb(0xC4E8FF);
    Color fog = Rgb(0xD3EDF7);
    float fogStart = 90; ///< Distance in front of the camera.
    float fogEnd = 200;
};

/// Gives the scene its atmosphere. Of several, the one enabled last holds.
class Lighting final : public Component {
public:
    explicit Lighting(const Atmosphere& atmosphere = {}) : atmosphere(atmosphere) {}

    /// Null if the scene has none: it then has no sky, fog or shadows, and models get a studio light.
    static const Lighting* Current();

    Atmosphere atmosphere;

private:
    void OnEnable() override;
    void OnDisable() override;
};

enum class ShadowResolution { Low, Medium, High };

/// The run's shadow quality: `Use<ShadowSettings>()`.
struct ShadowSettings {
    float distance = 30; ///< Half the side of the shadowed square of ground, which starts at the screen's foot.
    ShadowResolution resolution = ShadowResolution::Low;
    /// Each cascade adds its share of texels. They form one map, since a second pass costs more than a larger map.
    int cascades = 2;
};

} // namespace platform
