// Reads binary glTF into ModelData. glTF is right-handed, so x is mirrored on the way in.
// A file may come from any editor: every index and extent in it is checked.

#include <cstring>
#include <filesystem>
#include <optional>
#include <span>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "platform/core/Failure.h"
#include "platform/render/ModelData.h"

namespace platform {
namespace {

// Negating one axis turns right-handed coordinates into left-handed ones. Positions, normals,
// rotations and matrices all have to go through a Mirrored, or parts of the model would disagree.
Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}
// A mirror in x keeps turns about x and reverses those about y and z. A quarter turn about y, (w
// 0.707, y 0.707), becomes (w 0.707, y -0.707).
Quat Mirrored(Quat q) {
    return {q.w, q.x, -q.y, -q.z};
}
// Mirrors on both sides, so that the result takes mirrored points to mirrored points; the mirror
// is its own inverse. A translation by (2, 0, 0) becomes one by (-2, 0, 0).
Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = PoseMatrix({}, {}, {-1, 1, 1});
    return mirror * matrix * mirror;
}

// glTF stores w last, while the constructor takes it first. Normalizing removes the error of
// rounded or quantized rotations.
Quat RotationOf(Vec4 xyzw) {
    return Mirrored(Normalized(Quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z)));
}

// Clamps first, so that an out-of-range share cannot wrap around in the byte. 0.2 becomes 51.
uint8_t ToByte(float share) {
    return uint8_t(std::lround(Clamp01(share) * 255));
}

/// The sRGB curve.
float ToScreen(float linear) {
    // Near black the curve is a straight line, above that a power. Linear 0.5 gives about 0.735,
    // which ToByte turns into 188.
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// Numbers that are missing keep their value from `otherwise`, so an empty list returns it whole.
// Numbers past the fourth are ignored.
Vec4 VectorOf(const std::vector<double>& numbers, Vec4 otherwise) {
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) otherwise[int(i)] = float(numbers[i]);
    return otherwise;
}

// Returns a reference into the list, which must outlive its use. A negative index fails too, which
// also catches references that tinygltf leaves at -1 because the file has none.
template <class T>
const T& Element(const std::vector<T>& list, int index, const char* kind) {
    if (index < 0 || size_t(index) >= list.size()) Fail("there is no " + (kind + (" " + std::to_string(index))));
    return list[size_t(index)];
}

/// The elements of one accessor, whatever their number type.
class Accessor {
public:
    // Checks the whole extent once, so that Number has to check just the element and the
    // component. It keeps a reference and a pointer into `file`, which must outlive it.
    Accessor(const tinygltf::Model& file, int index) : source(Element(file.accessors, index, "accessor")) {
        if (source.sparse.isSparse) Fail("sparse accessors are not supported");
        const auto& view = Element(file.bufferViews, source.bufferView, "buffer view");
        const auto& bytes = Element(file.buffers, view.buffer, "buffer").data;
        width = tinygltf::GetNumComponentsInType(uint32_t(source.type));
        numberSize = tinygltf::GetComponentSizeInBytes(uint32_t(source.componentType));
        stride = source.ByteStride(view);
        // The byte just past the last element, which need not fill its whole stride. With offsets
        // 100 and 12, ten elements, stride 16 and three floats each, it is 100 + 12 + 9 * 16 + 12
        // = 268. Doubles keep huge counts from wrapping around to a small number.
        const double end = double(view.byteOffset) + double(source.byteOffset) + (double(source.count) - 1) * stride +
                           width * numberSize;
        if (stride <= 0 || source.count == 0 || end > double(bytes.size())) {
            Fail("accessor " + std::to_string(index) + " does not fit its buffer");
        }
        first = bytes.data() + view.byteOffset + source.byteOffset;
    }

    size_t Count() const { return source.count; }

    double Number(size_t element, int component = 0) const {
        // Callers rely on this check where one accessor must match another, such as normals that
        // are fewer than the positions, or a matrix read from a narrower type.
        if (element >= source.count || component >= width) Fail("an accessor is shorter than its use needs");
        const uint8_t* at = first + element * size_t(stride) + component * numberSize;
        switch (source.componentType) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return Read<int8_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<uint8_t>(at);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return Read<int16_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<uint16_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<uint32_t>(at);
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(at);
            default: Fail("an accessor has an unknown number type");
        }
    }

    /// Components that the accessor lacks are 1.
    Vec4 Vector(size_t element) const {
        // Gives a colour without alpha an alpha of 1.
        Vec4 vector{1};
        for (int i = 0; i < std::min(width, 4); ++i) vector[i] = float(Number(element, i));
        return vector;
    }

    // The numbers come column by column: number 12 lands in matrix[3][0], the x of the
    // translation.
    Mat4 Matrix(size_t element) const {
        Mat4 matrix;
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = float(Number(element, i));
        return matrix;
    }

private:
    // Copies the bytes, since a number in the buffer need not be aligned for its type. Normalized
    // integers are divided by their type's maximum, so a byte of 51 reads as 0.2.
    template <class T>
    double Read(const uint8_t* at) const {
        T number;
        std::memcpy(&number, at, sizeof number);
        if (!std::isfinite(double(number))) Fail("an accessor holds a number that is not finite");
        return std::is_integral_v<T> && source.normalized ? double(number) / std::numeric_limits<T>::max() : number;
    }

    const tinygltf::Accessor& source;
    // The first byte of the first element, in memory that the file owns.
    const uint8_t* first;
    // Components in one element, such as 3 for a position.
    int width;
    int numberSize;
    // Bytes from one element to the next, which exceeds width * numberSize where attributes are
    // interleaved.
    int stride;
};

// A node holds either a matrix or separate position, rotation and scale, any of which may be
// absent. The scale needs no mirroring, because flipping x twice leaves factors along the axes
// unchanged.
NodePose RestPose(const tinygltf::Node& node) {
    if (node.matrix.size() != 16) {
        return {Mirrored(Vec3(VectorOf(node.translation, {}))), RotationOf(VectorOf(node.rotation, {0, 0, 0, 1})),
                VectorOf(node.scale, Vec4(1))};
    }
    const Mat4 matrix = Mirrored(Mat4(glm::make_mat4(node.matrix.data())));
    glm::mat3 axes(matrix);
    Vec3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A rotation cannot hold a reflection, so it goes into the x scale. Axes of (-2, 2, 2) on the
    // diagonal have lengths 2, 2, 2 and a negative determinant; the scale becomes (-2, 2, 2), and
    // dividing by it leaves a pure rotation.
    if (glm::determinant(axes) < 0) scale.x = -scale.x;
    for (int i = 0; i < 3; ++i) axes[i] *= Ratio(1, scale[i]);
    return {matrix[3], Normalized(glm::quat_cast(axes)), scale};
}

/// Sorts the joints by weight, and rounds the weights so that they still add up to one.
void SetInfluences(MeshVertex& vertex, Vec4 joints, Vec4 weights, size_t jointCount) {
    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, std::greater{}, [&](int i) { return weights[i]; });
    const float total = weights.x + weights.y + weights.z + weights.w;
    // Ends at the first joint without weight. Unused slots are therefore not checked, and may name
    // any joint.
    for (size_t i = 0; i < 4 && weights[order[i]] > 0; ++i) {
        const float joint = joints[order[i]];
        if (joint < 0 || joint >= float(jointCount)) Fail("a vertex follows a joint that its skin lacks");
        vertex.joints[i] = uint8_t(joint);
        if (i == 0) continue;
        vertex.weights[i] = ToByte(Ratio(weights[order[i]], total));
        // The heaviest joint gets no weight of its own but gives up what the others receive, so
        // the sum cannot drift through rounding. With weights 0.2, 0.6 and 0.2, the two lighter
        // joints get 51 each and the heaviest loses 102.
        vertex.weights[0] -= vertex.weights[i];
    }
}

// Builds the model in three steps: nodes, meshes, clips. The later steps translate the file's node
// indices through nodeOf, so the whole tree must be read first. A Reader serves for one Read,
// which moves the model out.
class Reader {
public:
    explicit Reader(const tinygltf::Model& file) : file(file), nodeOf(file.nodes.size(), kNoNode) {}

    ModelData Read() {
        // The default scene is -1 if the file names none; the first scene then serves.
        for (const int root : Element(file.scenes, std::max(file.defaultScene, 0), "scene").nodes) {
            ReadNode(root, kNoNode);
        }
        // Skips nodes that the chosen scene does not reach, along with their meshes.
        for (size_t i = 0; i < file.nodes.size(); ++i) {
            if (nodeOf[i] != kNoNode && file.nodes[i].mesh >= 0) ReadMesh(file.nodes[i], nodeOf[i]);
        }
        if (model.meshes.empty()) Fail("it has no mesh");
        for (const auto& animation : file.animations) ReadClip(animation);
        return std::move(model);
    }

private:
    // Adds a node before its children, so a parent's index in the model is always lower than its
    // child's.
    void ReadNode(int index, int parent) {
        const auto& node = Element(file.nodes, index, "node");
        if (nodeOf[index] != kNoNode) Fail("the node \"" + node.name + "\" has two parents");
        // Set before the children are read, so a cycle runs into the check above instead of
        // recursing forever.
        nodeOf[index] = int(model.nodes.size());
        model.nodes.push_back({node.name, parent, RestPose(node)});
        for (const int child : node.children) ReadNode(child, nodeOf[index]);
    }

    // Joins the node's primitives into one mesh. The joints come first, because ReadVertices looks
    // at them to decide whether vertices need influences.
    void ReadMesh(const tinygltf::Node& node, int index) {
        Mesh mesh{.node = index};
        if (node.skin >= 0) mesh.joints = ReadJoints(Element(file.skins, node.skin, "skin"));
        for (const auto& primitive : Element(file.meshes, node.mesh, "mesh").primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("only triangles can be drawn");
            const size_t firstVertex = mesh.vertices.size();
            ReadVertices(primitive, mesh);
            ReadIndices(primitive, firstVertex, mesh);
        }
        // A mesh without triangles is dropped, and does not count as a mesh when Read looks for
        // one.
        if (!mesh.indices.empty()) model.meshes.push_back(std::move(mesh));
    }

    // Vertices refer to joints by their place in this list, so it keeps the skin's order and
    // length.
    std::vector<Joint> ReadJoints(const tinygltf::Skin& skin) const {
        if (skin.joints.size() > kMostJoints) Fail("a skin has more than " + std::to_string(kMostJoints) + " joints");
        std::vector<Joint> joints;
        for (const int joint : skin.joints) {
            const int node = Element(nodeOf, joint, "node");
            if (node == kNoNode) Fail("a joint is outside the scene");
            const bool bound = skin.inverseBindMatrices >= 0;
            // The list's size before the push is the index of the joint being added, and so of its
            // matrix.
            joints.push_back(
                {node, bound ? Mirrored(Accessor(file, skin.inverseBindMatrices).Matrix(joints.size())) : Mat4(1)});
        }
        return joints;
    }

    Accessor Attribute(const tinygltf::Primitive& primitive, const std::string& name) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) Fail("a mesh has no " + name);
        return {file, found->second};
    }

    void ReadVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const Accessor positions = Attribute(primitive, "POSITION");
        const Accessor normals = Attribute(primitive, "NORMAL");
        // Earlier primitives of the same mesh may already have put vertices here.
        const size_t first = mesh.vertices.size();
        for (size_t i = 0; i < positions.Count(); ++i) {
            mesh.vertices.push_back({Mirrored(Vec3(positions.Vector(i))), Mirrored(Vec3(normals.Vector(i)))});
            mesh.bounds.Include(mesh.vertices.back().position);
        }
        // Taken after the loop, because growing the vector may move its contents and leave a span
        // dangling.
        const std::span added = std::span(mesh.vertices).subspan(first);
        ReadColors(primitive, added);
        if (mesh.joints.empty()) return;
        const Accessor joints = Attribute(primitive, "JOINTS_0");
        const Accessor weights = Attribute(primitive, "WEIGHTS_0");
        for (size_t i = 0; i < added.size(); ++i) {
            SetInfluences(added[i], joints.Vector(i), weights.Vector(i), mesh.joints.size());
        }
    }

    // Bakes material and vertex colour into the vertices. They are multiplied while linear and put
    // through the curve afterwards; alpha is dropped. Without either, the vertices are white.
    void ReadColors(const tinygltf::Primitive& primitive, std::span<MeshVertex> vertices) const {
        Vec4 base{1};
        bool selfLit = false;
        if (primitive.material >= 0) {
            const auto& material = Element(file.materials, primitive.material, "material");
            base = VectorOf(material.pbrMetallicRoughness.baseColorFactor, base);
            selfLit = material.extensions.contains("KHR_materials_unlit");
        }
        std::optional<Accessor> colors;
        if (primitive.attributes.contains("COLOR_0")) colors.emplace(Attribute(primitive, "COLOR_0"));
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Vec4 linear = colors ? base * colors->Vector(i) : base;
            for (int channel = 0; channel < 3; ++channel)
                vertices[i].color[channel] = ToByte(ToScreen(linear[channel]));
            // Becomes 255 for an unlit material and 0 otherwise.
            vertices[i].selfLit = ToByte(selfLit);
        }
    }

    // Indices count from the primitive's own first vertex, so they are shifted: with 100 vertices
    // before it, index 2 becomes 102. Without indices, the vertices are taken in order. The
    // corners keep the file's order, so the mirroring turns a counter-clockwise triangle
    // clockwise.
    void ReadIndices(const tinygltf::Primitive& primitive, size_t firstVertex, Mesh& mesh) const {
        const size_t vertexCount = mesh.vertices.size() - firstVertex;
        std::optional<Accessor> indices;
        if (primitive.indices >= 0) indices.emplace(file, primitive.indices);
        const size_t count = indices ? indices->Count() : vertexCount;
        if (count % 3 != 0) Fail("a mesh ends in the middle of a triangle");
        for (size_t i = 0; i < count; ++i) {
            const double index = indices ? indices->Number(i) : double(i);
            if (index < 0 || index >= double(vertexCount)) Fail("a triangle uses a vertex that its mesh lacks");
            mesh.indices.push_back(uint32_t(firstVertex + size_t(index)));
        }
    }

    void ReadClip(const tinygltf::Animation& animation) {
        // One track for each node of the model, so that tracks are found by node index; nodes that
        // no channel targets keep an empty one.
        ModelClip clip{.name = animation.name, .tracks = std::vector<NodeTrack>(model.nodes.size())};
        const auto position = [](Vec4 v) { return Mirrored(Vec3(v)); };
        const auto scale = [](Vec4 v) { return Vec3(v); };
        for (const auto& channel : animation.channels) {
            const int node = Element(nodeOf, channel.target_node, "node");
            // A node outside the scene is no error here, unlike in a skin: its channel has nothing
            // to move.
            if (node == kNoNode) continue;
            const auto& sampler = Element(animation.samplers, channel.sampler, "sampler");
            NodeTrack& track = clip.tracks[node];
            // The unary plus turns the lambda into a function pointer, from which ReadChannel
            // deduces its type. Channels with other targets match none of these lines and are
            // ignored.
            if (channel.target_path == "translation") track.position = ReadChannel(sampler, +position, clip);
            if (channel.target_path == "rotation") track.rotation = ReadChannel(sampler, RotationOf, clip);
            if (channel.target_path == "scale") track.scale = ReadChannel(sampler, +scale, clip);
        }
        model.clips.push_back(std::move(clip));
    }

    /// Also lengthens `clip` to the last key. A spline is followed from key to key; a step becomes two keys.
    template <class T>
    Channel<T> ReadChannel(const tinygltf::AnimationSampler& sampler, T (*convert)(Vec4), ModelClip& clip) const {
        const Accessor times(file, sampler.input);
        const Accessor values(file, sampler.output);
        // A spline stores three values for each key: incoming tangent, value, outgoing tangent.
        // The value of key 2 is therefore element 3 * 2 + 1 = 7.
        const bool hasTangents = sampler.interpolation == "CUBICSPLINE";
        Channel<T> channel;
        for (size_t i = 0; i < times.Count(); ++i) {
            // Repeats the old value at the new time, so that blending between keys holds it until
            // then. Keys a at 0 and b at 1 become a at 0, a at 1 and b at 1.
            if (sampler.interpolation == "STEP" && i > 0) {
                channel.times.push_back(float(times.Number(i)));
                channel.values.push_back(channel.values.back());
            }
            channel.times.push_back(float(times.Number(i)));
            channel.values.push_back(convert(values.Vector(hasTangents ? 3 * i + 1 : i)));
        }
        // Equal times pass, as the doubled keys of a step need.
        if (!std::ranges::is_sorted(channel.times)) Fail("the keys of the clip \"" + clip.name + "\" are out of order");
        // There is a last key, since Accessor refuses an empty one.
        clip.seconds = std::max(clip.seconds, channel.times.back());
        return channel;
    }

    const tinygltf::Model& file;
    std::vector<int> nodeOf; ///< The model's node for each of the file's.
    ModelData model;
};

} // namespace

// Failures on the way are worded to follow the path that the catch puts before them, as in
// "tree.glb: it has no mesh".
ModelData ReadModel(const std::string& path) {
    try {
        if (!std::filesystem::is_regular_file(path)) Fail("there is no such file");
        tinygltf::Model file;
        std::string error, warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, path)) {
            Fail("it is not binary glTF: " + error.substr(0, error.find('\n')));
        }
        // The result holds copies of what it needs, so `file` can go when this returns.
        ModelData model = Reader(file).Read();
        // The file name without folder and extension: "models/tree.glb" gives "tree".
        model.name = std::filesystem::path(path).stem();
        return model;
    } catch (const std::exception& trouble) {
        Fail(path + ": " + trouble.what());
    }
}

} // namespace platform
