#include "platform/render/passes/SceneView.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

constexpr float kLowestShadowed = -10;
constexpr float kHighestCaster = 50;
/// The sine of the lowest sun; below it shadows would be endless.
constexpr float kLowestSun = 0.2f;
/// The share of the shadowed stretch over which shadows fade out.
constexpr float kShadowFadeShare = 0.25f;
/// The share of the shadow distance that lies below the screen's edge, for what stands up into view from there.
constexpr float kShadowMargin = 0.05f;
constexpr float kNoFog = 1e6f;

/// A soft key light from the upper left, behind a viewer who is turned by `facing`.
Atmosphere Studio(Quat facing = {}) {
    return {.sunDirection = facing * Vec3(0.45f, -0.55f, 0.7f),
            .sun{0.42f, 0.37f, 0.27f, 1},
            .skyFill{0.7f, 0.74f, 0.84f, 1},
            .groundFill{0.58f, 0.56f, 0.66f, 1},
            .fogStart = kNoFog,
            .fogEnd = 2 * kNoFog};
}

int ShadowTexels(const ShadowSettings& settings) {
    constexpr int kLowSide = 512;
    constexpr int kGrain = 128;
    const float side = float(kLowSide << int(settings.resolution)) * std::sqrt(float(Clamp(settings.cascades, 1, 4)));
    return int(std::ceil(side / kGrain)) * kGrain;
}

/// Where the middle of the screen's lower edge meets the ground; the spot below the camera if it looks above it.
Vec3 NearestGround(const SceneView& view) {
    const Mat4 clipToWorld = glm::inverse(view.worldToClip);
    const auto onEdge = [&](float depth) {
        const Vec4 point = clipToWorld * Vec4(0, -1, depth, 1);
        return Vec3(point) / point.w;
    };
    const Vec3 from = onEdge(-1);
    const Vec3 ray = onEdge(1) - from;
    const Vec3 hit = ray.y < 0 ? from - ray * (from.y / ray.y) : from;
    return {hit.x, 0, hit.z};
}

ShadowArea FitShadows(const SceneView& view, const ShadowSettings& settings) {
    const float reach = settings.distance;
    const int texels = ShadowTexels(settings);
    const float texelSize = 2 * reach / float(texels);
    const Vec3 ahead = Normalized(Vec3(view.forward.x, 0, view.forward.z));
    const Vec3 middle = NearestGround(view) + ahead * reach * (1 - kShadowMargin);
    // Moving by whole texels keeps the edges of standing shadows from crawling.
    const Vec2 centre = glm::round(Vec2(middle.x, middle.z) / texelSize) * texelSize;

    const Vec3 sun = Normalized(view.atmosphere.sunDirection);
    const Vec2 slant = Vec2(sun.x, sun.z) / std::max(-sun.y, kLowestSun);
    const float heights = kHighestCaster - kLowestShadowed;
    const Mat4 rows{Vec4(1, slant.x, 0, -centre.x) / reach, Vec4(0, slant.y, 1, -centre.y) / reach,
                    Vec4(0, -2, 0, kHighestCaster + kLowestShadowed) / heights, Vec4(0, 0, 0, 1)};

    const float fadeEnd = glm::dot(middle + ahead * reach - view.eye, view.forward);
    const float fadeLength = 2 * reach * kShadowFadeShare * glm::dot(ahead, view.forward);
    return {glm::transpose(rows), texels, texelSize, fadeEnd - std::max(fadeLength, 1.0f), fadeEnd};
}

} // namespace

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.HalfSize();
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

SceneView SceneView::Through(const Camera& camera) {
    const Mat4& pose = camera.Object().DrawnMatrix();
    const Lighting* lighting = Lighting::Current();
    SceneView view{.worldToClip = camera.Projection() * camera.DrawnView(),
                   .eye = pose[3],
                   .forward = Normalized(Vec3(pose[2])),
                   .orthographic = camera.orthographic,
                   .atmosphere = lighting ? lighting->atmosphere : Studio(camera.Object().Rotation())};
    const auto& settings = Use<ShadowSettings>();
    if (lighting && settings.distance > 0) view.shadows = FitShadows(view, settings);
    return view;
}

SceneView SceneView::Screen() {
    const Vec2 size = kReferenceScreen;
    return {.worldToClip = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -size.y, size.y),
            .orthographic = true,
            .atmosphere = Studio()};
}

float SceneView::NearestDistance(const Bounds& box) const {
    return glm::dot(box.Center() - eye, forward) - glm::dot(box.HalfSize(), glm::abs(forward));
}

} // namespace platform
