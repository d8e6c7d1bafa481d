/*
 * Copies meshes into GL buffers, then draws lists of them in sorted batches. Upload gives a mesh
 * its vertex array, which Submit finds again by the mesh's address, so a mesh must be uploaded and
 * stay in place before a list names it. Submit sorts the draws into `queue`, fills `instances` in
 * the same order and passes ranges of both to DrawBatch, which picks the shader variant. When the
 * view has shadows, DrawShadows must run before Draw, and the caller must bind its own target in
 * between.
 */
#include "platform/render/passes/MeshPass.h"

#include <GLES3/gl3.h>

#include "platform/render/Model.h"
#include "platform/scene/Engine.h"

namespace platform {
namespace {

// The vertex shader reads an instance as five vec4s at locations 5 to 9: three matrix rows, a tint
// and an emission. MeshInstance has to stay a plain run of Vec4 for the offsets in DrawBatch to
// hold.
constexpr unsigned kInstanceAttributes = sizeof(MeshInstance) / sizeof(Vec4);
/// The software driver shapes triangles on the game's thread and fills them on threads of its own, which do not begin
/// until it is flushed. Given the picture in portions, they fill one while the next is shaped.
constexpr size_t kTrianglesPerPortion = 30000;

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> contents, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(contents.size_bytes()), contents.data(), usage);
}

void DescribeVertex(MeshAttribute attribute, int numbers, GLenum type, bool normalised, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, numbers, type, normalised, sizeof(MeshVertex), BufferOffset(offset));
}

// The second weight alone decides, so weights must be packed from the front. One vertex with {128,
// 127, 0, 0} moves the whole mesh to FourJoints; {255, 0, 0, 0} throughout gives OneJoint, whose
// shader ignores the weights.
Skinning SkinningOf(const Mesh& mesh) {
    if (mesh.joints.empty()) return Skinning::None;
    const bool rigid = std::ranges::all_of(mesh.vertices, [](const MeshVertex& v) { return v.weights[1] == 0; });
    return rigid ? Skinning::OneJoint : Skinning::FourJoints;
}

/// A triangle that covers the middle of a view whose matrix is the identity.
Mesh SampleMesh(Skinning skinning) {
    Mesh mesh{.vertices = {{{0, 0, 0}}, {{0.1f, 0, 0}}, {{0, 0.1f, 0}}}, .indices = {0, 1, 2}};
    if (skinning != Skinning::None) mesh.joints.push_back({});
    // 128 + 127 = 255, a full weight of 1 once normalised, and the nonzero second weight makes
    // SkinningOf answer FourJoints.
    if (skinning == Skinning::FourJoints) mesh.vertices[0].weights = {128, 127, 0, 0};
    return mesh;
}

} // namespace

void MeshPass::UploadNewModels() {
    const auto& models = Use<ModelLibrary>().All();
    for (; modelsUploaded < models.size(); ++modelsUploaded) {
        for (const Mesh& mesh : models[modelsUploaded]->meshes) Upload(mesh);
    }
}

void MeshPass::Upload(const Mesh& mesh) {
    // A mesh uploaded again keeps its entry and order, and only its buffers are refilled. Elements
    // of an unordered_map do not move, so Queued may point at them.
    const Uploaded& uploaded =
        meshes.emplace(&mesh, Uploaded{.skinning = SkinningOf(mesh), .order = meshes.size()}).first->second;
    // Bound first, because the vertex array records the index buffer and the attribute layout that
    // follow.
    glBindVertexArray(uploaded.array);
    Fill(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, std::span(mesh.indices), GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, uploaded.vertices, std::span(mesh.vertices), GL_STATIC_DRAW);
    DescribeVertex(kPositionAttribute, 3, GL_FLOAT, false, offsetof(MeshVertex, position));
    DescribeVertex(kNormalAttribute, 3, GL_FLOAT, false, offsetof(MeshVertex, normal));
    DescribeVertex(kColorAttribute, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color));
    DescribeVertex(kJointsAttribute, 4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, joints));
    DescribeVertex(kWeightsAttribute, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, weights));
    // These advance once per instance, not per vertex. Their pointers are set in DrawBatch, as
    // they depend on where a batch starts.
    for (unsigned i = 0; i < kInstanceAttributes; ++i) {
        glEnableVertexAttribArray(kFirstInstanceAttribute + i);
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    glBindVertexArray(0);
}

void MeshPass::DrawShadows(const MeshList& list, const SceneView& view) {
    const PixelSize size(view.shadows->texels);
    if (!shadowMap || shadowMap->Size() != size) shadowMap.emplace(RenderTarget::Kind::ShadowTexture, size);
    // The map may still be bound for sampling from the last picture, and GL leaves reading a
    // texture while drawing into it undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
    shadowMap->Bind();
    ClearTarget(kWhite);

    // The outermost texels stay clear, so that everything beyond the map reads as lit.
    glEnable(GL_SCISSOR_TEST);
    // Set after the clear, which a scissor would limit too. In a map of 1024 texels, drawing
    // reaches texels 1 to 1022.
    glScissor(1, 1, size.x - 2, size.y - 2);
    Prepare(view);
    Submit(list.casters, list.joints, true);
    glDisable(GL_SCISSOR_TEST);
}

size_t MeshPass::Draw(const MeshList& list, const SceneView& view) {
    if (view.shadows) shadowMap->BindTexture();
    Prepare(view);
    Submit(list.seen, list.joints, false);

    size_t triangles = 0;
    for (const MeshDraw& draw : list.seen) triangles += draw.mesh->indices.size() / 3;
    return triangles;
}

void MeshPass::WarmUp(const SceneView& sceneView, const RenderTarget& target) {
    SceneView view = sceneView;
    view.worldToClip = Mat4(1);
    const MatrixRows identity{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)};
    MeshList list;
    list.joints = {identity};
    for (const Skinning skinning : {Skinning::None, Skinning::OneJoint, Skinning::FourJoints}) {
        Upload(samples[size_t(skinning)] = SampleMesh(skinning));
        list.seen.push_back({&samples[size_t(skinning)], {identity}});
    }
    if (view.shadows) {
        view.shadows->worldToClip = Mat4(1);
        // Copied before the shadowed draw is added, so the casters cover the three skinnings once
        // each. The extra draw then brings in the shadowed shader, for the unskinned sample.
        list.casters = list.seen;
        list.seen.push_back(list.seen.front());
        list.seen.back().receivesShadows = true;
        DrawShadows(list, view);
    }
    // DrawShadows has left the shadow map bound.
    target.Bind();
    Draw(list, view);
}

const MeshProgram& MeshPass::Program(Skinning skinning, Shading shading) {
    // Compiles only when the pair is new; later calls find the finished program.
    return programs.try_emplace({skinning, shading}, skinning, shading).first->second;
}

void MeshPass::Prepare(const SceneView& view) const {
    const SceneUniforms uniforms(view);
    Fill(GL_UNIFORM_BUFFER, sceneBuffer, std::span(&uniforms, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, sceneBuffer);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

void MeshPass::Submit(const std::vector<MeshDraw>& draws, const std::vector<MatrixRows>& joints, bool depthOnly) {
    if (draws.empty()) return;
    queue.clear();
    for (const MeshDraw& draw : draws) {
        const Shading lit = draw.receivesShadows ? Shading::LitAndShadowed : Shading::Lit;
        queue.push_back({&meshes.at(draw.mesh), depthOnly ? Shading::DepthOnly : lit, &draw});
    }
    // Figures come first and the shadowed ground last, so that a driver can skip what is already covered.
    const auto batchOf = [](const Queued& q) {
        // Skinning is negated to put FourJoints before None. Mirrored draws are kept apart because
        // the winding is set per batch.
        return std::tuple(q.shading, -int(q.uploaded->skinning), q.uploaded->order, q.draw->mirrored);
    };
    std::ranges::stable_sort(queue, {}, batchOf);

    instances.clear();
    for (const Queued& queued : queue) instances.push_back(queued.draw->instance);
    // The buffer stays bound after this, and DrawBatch relies on that when it sets the instance
    // pointers.
    Fill<MeshInstance>(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);

    size_t unflushed = 0;
    for (size_t first = 0, end = 0; first < queue.size(); first = end) {
        // A skinned mesh is drawn alone, since its joints are uniforms and would be shared by all
        // instances of a call.
        const bool instanced = queue[first].uploaded->skinning == Skinning::None;
        ++end;
        while (instanced && end < queue.size() && batchOf(queue[end]) == batchOf(queue[first])) ++end;
        DrawBatch(first, end - first, joints);
        // A batch of 100 copies with 200 triangles adds 20000 and goes on; 60 more copies make
        // 32000 and flush. The last batch flushes whatever its size.
        unflushed += (end - first) * queue[first].draw->mesh->indices.size() / 3;
        if (unflushed < kTrianglesPerPortion && end < queue.size()) continue;
        glFlush();
        unflushed = 0;
    }
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
}

void MeshPass::DrawBatch(size_t first, size_t count, const std::vector<MatrixRows>& joints) {
    const auto& [uploaded, shading, draw] = queue[first];
    const MeshProgram& program = Program(uploaded->skinning, shading);
    glUseProgram(program.program);
    glBindVertexArray(uploaded->array);
    glFrontFace(draw->mirrored ? GL_CW : GL_CCW);
    for (unsigned i = 0; i < kInstanceAttributes; ++i) {
        // OpenGL ES 3.0 has no first-instance argument, so the pointers themselves move to the
        // batch. With 80 bytes an instance, attribute 2 of a batch starting at 10 begins at 10 *
        // 80 + 2 * 16 = 832.
        glVertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, false, sizeof(MeshInstance),
                              BufferOffset(first * sizeof(MeshInstance) + i * sizeof(Vec4)));
    }
    if (const size_t jointCount = draw->mesh->joints.size()) {
        // Three rows a joint, read as one run from `firstJoint`: 20 joints send 60 vec4s. Uniforms
        // belong to the program in use, so this has to follow glUseProgram.
        glUniform4fv(program.jointRows, GLsizei(3 * jointCount), &joints[draw->firstJoint][0].x);
    }
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(draw->mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                            GLsizei(count));
}

} // namespace platform
