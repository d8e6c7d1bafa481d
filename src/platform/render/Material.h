#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

/// How one object's surface differs from its asset. Every renderer has its own, so changing it changes no other.
struct Material {
    Color color = kWhite;    ///< Multiplies the surface.
    Color emission = kBlack; ///< Added to the lit surface while `emits` is set.
    bool emits = false;
    Vec2 textureOffset;

    /// The same members by property name: the keyword "_EMISSION", the colour "_EmissionColor", the texture "_MainTex".
    void EnableKeyword(std::string_view keyword);
    Color& ColorProperty(std::string_view property);
    void SetTextureOffset(std::string_view texture, Vec2 offset);
};

/// A component that draws something in the world.
class Renderer : public Component {
public:
    std::vector<Material> materials{1}; ///< One for each part of what is drawn; the last also serves any further parts.
};

} // namespace platform
