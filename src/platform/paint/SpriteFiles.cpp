/*
 * Reads each SVG file once and draws it as a premultiplied bitmap at any scale asked for. Get
 * loads the text on the first request and builds a SpriteFile, whose constructor looks only at the
 * root element; Rasterise later hands the kept text to SDL_image anew for each scale. Unusable
 * input ends in Fail, with the path in the message.
 */
#include "platform/paint/SpriteFiles.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <SDL_image.h>

#include "platform/core/Failure.h"
#include "platform/core/Paths.h"
#include "platform/scene/FirstLoads.h"

namespace platform {
namespace {

/// What an attribute of the root element says; nothing when it is not there.
std::istringstream RootAttribute(std::string_view svg, const std::string& name) {
    const size_t start = svg.find("<svg");
    if (start == svg.npos) return {};
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    const std::string key = name + "=";
    for (size_t at = root.find(key); at != root.npos; at = root.find(key, at + 1)) {
        const size_t quote = at + key.size();
        // White space must come before the name, so that `width=` does not match within
        // `stroke-width=`. The root starts with `<svg`, so there is a character before each match.
        if (!std::isspace(uint8_t(root[at - 1])) || quote == root.size()) continue;
        return std::istringstream(std::string(root.substr(quote + 1, root.find(root[quote], quote + 1) - quote - 1)));
    }
    return {};
}

Texel Premultiplied(Texel texel) {
    // Adding 127 rounds to the nearest: 100 at alpha 129 gives 13027 / 255 = 51, where plain
    // division gives 50.
    for (int channel = 0; channel < 3; ++channel) texel[channel] = uint8_t((texel[channel] * texel[3] + 127) / 255);
    return texel;
}

} // namespace

SpriteFile::SpriteFile(std::string filePath, std::string text) : path(std::move(filePath)), svg(std::move(text)) {
    RootAttribute(svg, "width") >> size.x;
    RootAttribute(svg, "height") >> size.y;
    if (size.x <= 0 || size.y <= 0) Fail(path + ": the root <svg> element needs a width and a height in pixels");

    std::istringstream borders = RootAttribute(svg, "data-slice");
    // Without the attribute the borders stay zero.
    if (borders.str().empty()) return;
    borders >> slice.left >> slice.top >> slice.right >> slice.bottom;
    if (!borders || slice.left + slice.right > size.x || slice.top + slice.bottom > size.y) {
        Fail(path + ": data-slice must be \"left top right bottom\", and fit in the picture");
    }
}

Bitmap SpriteFile::Rasterise(float scale) const {
    // A side never rounds to nothing: 16 by 1 at a scale of 0.25 becomes 4 by 1.
    const glm::ivec2 wanted = glm::max(glm::round(size * scale), 1.0f);
    // The library keeps the proportions; it is given the longer side, which rounding changes least.
    const glm::ivec2 asked = size.x >= size.y ? glm::ivec2(wanted.x, 0) : glm::ivec2(0, wanted.y);
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source, asked.x, asked.y), SDL_FreeSurface);
    // The loader leaves the source open, whether or not it succeeds.
    SDL_RWclose(source);
    if (!surface) Fail(path + ": " + IMG_GetError());

    // The shorter side may come out different from `wanted`; the smaller of the two keeps the copy
    // within the surface.
    Bitmap bitmap(glm::min(wanted, glm::ivec2(surface->w, surface->h)));
    for (int y = 0; y < bitmap.size.y; ++y) {
        const auto* row =
            reinterpret_cast<const Texel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        // The surface starts with its top row, the bitmap with its bottom row.
        std::transform(row, row + bitmap.size.x, &bitmap.At(0, bitmap.size.y - 1 - y), Premultiplied);
    }
    return bitmap;
}

const SpriteFile& SpriteFiles::Get(const Sprite& sprite) {
    if (const auto found = files.find(sprite.name); found != files.end()) return found->second;

    NoteFirstLoad("sprite file", sprite.name);
    const std::string path = AssetPath("sprites/" + sprite.name + ".svg");
    const std::ifstream file(path);
    if (!file) Fail(path + ": cannot read this sprite");
    std::ostringstream text;
    text << file.rdbuf();
    // References into an unordered_map survive later insertions, so earlier results stay valid.
    return files.try_emplace(sprite.name, path, text.str()).first->second;
}

} // namespace platform
