#pragma once

#include "platform/render/Pose.h"
#include "platform/render/passes/SceneView.h"

namespace platform {

class MeshRenderer;
struct LooseModel;

/// The first three rows of a matrix, as the shaders take it.
using MatrixRows = std::array<Vec4, 3>;

/// What differs between two copies of a mesh.
struct MeshInstance {
    MatrixRows toWorld; ///< A skinned mesh has its joints instead.
    Vec3 tint;
    float rim; ///< 0 or 1.
    Vec3 emission;
    float fog; ///< 0 or 1.
};

struct MeshDraw {
    const Mesh* mesh;
    MeshInstance instance;
    size_t firstJoint = 0; ///< In the list's joints.
    bool mirrored = false;
    bool receivesShadows = false;
};

/// The meshes that one view sees, and those that cast shadows into it, posed and in the world.
class MeshList {
public:
    /// Lists all that stands in the world.
    void Gather(const SceneView& view);

    /// Starts an empty list.
    void Begin(const SceneView& view);
    /// `toWorld` stands for the matrix of the renderer's object.
    void Add(const MeshRenderer& renderer, Mat4 toWorld);

    std::vector<MeshDraw> seen;
    std::vector<MeshDraw> casters;
    std::vector<MatrixRows> joints;
    Bounds seenBounds;

private:
    void Add(const LooseModel& model);
    void AddMesh(const MeshRenderer& renderer, int index, const Mat4& toWorld);
    /// The renderer is posed on the first call, so a skinned figure that is out of sight costs no posing.
    const Mat4& NodeMatrix(const MeshRenderer& renderer, int node);
    bool ReceivesShadows(const Mesh& mesh, const Bounds& box) const;

    SceneView view;
    Frustum inView{Mat4(1)};
    std::optional<Frustum> inShadowArea;
    Pose pose;
    std::vector<Mat4> nodeMatrices;
    bool posed = false;
};

} // namespace platform
