#include "world/Skyline.h"

#include <cmath>

#include "world/Parts.h"

namespace art::world {
namespace {

constexpr float kFurthestLayer = 238;
/// World units for each unit that the layers are drawn in.
constexpr float kScale = 0.68f;
constexpr float kLayerGap = 0.6f;
/// Below this everything is the colour of the fog.
constexpr float kFogHeight = 1;
/// The skirt that hides the end of the land reaches this far down.
constexpr float kSkirtDepth = 90;

} // namespace

void Skyline::Add(const Mesh& shapes) {
    // Each layer goes before the last, so that the nearest is drawn first.
    layers = shapes.Scale({kScale, kScale, -1}).Move({0, 0, kFurthestLayer - kLayerGap * layerCount++}).Glow() + layers;
}

void Skyline::AddFading(const Mesh& shapes, Color color, float clearHeight) {
    const Vec3 clear{0, clearHeight, 0};
    const Mesh split = shapes.Cut(clear, kUp) + shapes.Cut(clear, -kUp);
    Add(split.Paint([&](Vec3 at) { return Mix(fog, color, (at.y - kFogHeight) / (clearHeight - kFogHeight)); }));
}

void Skyline::AddHills(float height, float wavelength, Color color) {
    const Mesh hills = Sheet(90, 1, [=](float u, float v) {
        const float x = (2 * u - 1) * kReach;
        const float swell = 1 - 0.2f * std::cos(kTau * x / wavelength + height) + 0.1f * Wave(x / wavelength * 2.3f);
        return Vec3(x, glm::mix(kFogHeight, height * swell, v), 0);
    });
    Add(hills.Paint([&](Vec3 at) { return Mix(fog, color, (at.y - kFogHeight) / height); }));
}

Model Skyline::Finish(std::string name) const {
    Skyline whole = *this;
    whole.Add(Panel({2 * kReach, kSkirtDepth}).Move({0, kFogHeight - kSkirtDepth / 2, 0}).Paint(fog));
    return Model(std::move(name), whole.layers);
}

Mesh Cloud(Color top, Color underside) {
    const Vec2 puffs[] = {{-11, 4}, {-5, 6.5f}, {2.5f, 8.5f}, {10, 5}};
    Mesh cloud;
    for (Vec2 puff : puffs) cloud += Polygon(Arc(Vec2(puff.y), 0, 180, 9)).Move({puff.x, 0, 0});
    return cloud.Gradient(underside, top);
}

} // namespace art::world
