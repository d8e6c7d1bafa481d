#pragma once

#include <map>
#include <unordered_map>

#include "platform/render/passes/MeshList.h"
#include "platform/render/passes/MeshShaders.h"

namespace platform {

/// Holds the driver's copies of the models, and draws lists of meshes: all copies of a static one in a single call.
class MeshPass {
public:
    /// Hands the driver the models that were read since the last call.
    void UploadNewModels();

    /// Draws the list's casters into the shadow map, and leaves that bound as the target.
    void DrawShadows(const MeshList& list, const SceneView& view);
    /// Draws what the list has seen into the bound target, and returns the number of triangles.
    size_t Draw(const MeshList& list, const SceneView& view);

    /// Draws every variant of the shaders once, into the shadow map and `target`. Drivers finish compiling a shader at
    /// its first use, which would otherwise be a hitch in mid-fight.
    void WarmUp(const SceneView& view, const RenderTarget& target);

private:
    struct Uploaded {
        GlObject array{GlObject::Kind::VertexArray};
        GlObject vertices{GlObject::Kind::Buffer};
        GlObject indices{GlObject::Kind::Buffer};
        Skinning skinning;
        size_t order; ///< Of arrival, which gives every run the same order of drawing.
    };
    struct Queued {
        const Uploaded* uploaded;
        Shading shading;
        const MeshDraw* draw;
    };

    void Upload(const Mesh& mesh);
    const MeshProgram& Program(Skinning skinning, Shading shading);
    void Prepare(const SceneView& view) const;
    void Submit(const std::vector<MeshDraw>& draws, const std::vector<MatrixRows>& joints, bool depthOnly);
    void DrawBatch(size_t first, size_t count, const std::vector<MatrixRows>& joints);

    std::unordered_map<const Mesh*, Uploaded> meshes;
    size_t modelsUploaded = 0;
    std::map<std::pair<Skinning, Shading>, MeshProgram> programs;
    std::optional<RenderTarget> shadowMap;
    GlObject sceneBuffer{GlObject::Kind::Buffer};
    GlObject instanceBuffer{GlObject::Kind::Buffer};
    std::vector<Queued> queue;
    std::vector<MeshInstance> instances; ///< In the order of `queue`.
    std::array<Mesh, 3> samples;         ///< For WarmUp, by Skinning.
};

} // namespace platform
