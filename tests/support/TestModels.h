#pragma once
// Small models made in code, whose shapes and motions are easy to reason about.

#include "platform/render/Model.h"
#include "platform/render/ModelData.h"
#include "platform/scene/Engine.h"

namespace testing {

inline platform::Model AddModel(platform::ModelData data) {
    return {platform::Use<platform::ModelLibrary>().Add(std::move(data)).name};
}

/// A white box around the origin of `node`.
inline platform::Mesh BoxMesh(platform::Vec3 size, int node = 0, bool selfLit = false) {
    using platform::Vec2, platform::Vec3;
    platform::Mesh mesh{.node = node, .bounds = {size * -0.5f, size * 0.5f}};
    for (int face = 0; face < 6; ++face) {
        Vec3 normal, across;
        normal[face % 3] = face < 3 ? 1 : -1;
        across[(face + 1) % 3] = 1;
        const Vec3 up = glm::cross(across, normal);
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(uint32_t(face * 4) + corner);
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            const Vec3 position = (normal + across * corner.x + up * corner.y) * size * 0.5f;
            mesh.vertices.push_back({.position = position, .normal = normal, .selfLit = uint8_t(selfLit ? 255 : 0)});
        }
    }
    return mesh;
}

/// A clip that slides `node` of a model with `nodeCount` nodes.
inline platform::ModelClip SlideClip(std::string name, float seconds, size_t nodeCount, size_t node,
                                     platform::Vec3 from, platform::Vec3 to) {
    platform::ModelClip clip{std::move(name), seconds, std::vector<platform::NodeTrack>(nodeCount)};
    clip.tracks[node].position = {{0, seconds}, {from, to}};
    return clip;
}

} // namespace testing
