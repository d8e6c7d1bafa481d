/*
 * Maps property names to Material's members, and fails on an unknown name rather than ignoring it.
 */
#include "platform/render/Material.h"

namespace platform {
namespace {

void Expect(std::string_view name, std::string_view known) {
    if (name != known) Fail("materials have nothing named \"" + std::string(name) + "\"");
}

} // namespace

void Material::EnableKeyword(std::string_view keyword) {
    Expect(keyword, "_EMISSION");
    emits = true;
}

// Returns the member itself, so writing to the result changes the material at once.
Color& Material::ColorProperty(std::string_view property) {
    Expect(property, "_EmissionColor");
    return emission;
}

void Material::SetTextureOffset(std::string_view texture, Vec2 offset) {
    Expect(texture, "_MainTex");
    textureOffset = offset;
}

} // namespace platform
