/*
 * Writes a Model as a binary glTF file. The Exporter's constructor does the whole conversion:
 * nodes first, then the skin, then the clips, with all numbers packed into one buffer that
 * accessors point into. Nodes keep their numbers from the Model, so parents, joints and animation
 * channels can use them unchanged. WriteGlb then encodes the result and reports failure by
 * throwing.
 */
#include "kit/Glb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>
#include <tiny_gltf.h>

#include "kit/Model.h"

namespace art {
namespace {

constexpr const char* kUnlitExtension = "KHR_materials_unlit";

/// glTF is right-handed, so x is mirrored on the way out.
Vec3 ToGltf(Vec3 v) {
    return {-v.x, v.y, v.z};
}

glm::vec4 ToGltf(glm::quat q) {
    // Mirroring x keeps a turn about x and reverses turns about y and z. The order x, y, z, w and
    // the unit length are what glTF asks for.
    return glm::normalize(glm::vec4(q.x, -q.y, -q.z, q.w));
}

Vec3 ToLinear(Color color) {
    // The sRGB curve, with its straight piece near black. A channel of 0.5 comes out as about
    // 0.21.
    const auto channel = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return glm::clamp(Vec3(channel(color.r), channel(color.g), channel(color.b)), 0.0f, 1.0f);
}

/// The triangles of one material, with equal vertices shared.
struct Surface {
    // These lists run in parallel: one index means the same vertex in each.
    std::vector<Vec3> positions, normals, colors;
    std::vector<glm::u8vec4> joints;
    std::vector<std::uint32_t> indices;
    std::map<std::array<long, 10>, std::uint32_t> known;

    void Add(const Vertex& vertex, int joint) {
        // Values are compared in steps of 1/2000, so 0.1001 and 0.1002 both become 200 and count
        // as equal. The first vertex to arrive keeps its exact values.
        constexpr float kPrecision = 2000;
        std::array<long, 10> key{joint};
        size_t used = 1;
        for (Vec3 part : {vertex.position, vertex.normal, Vec3(vertex.color.r, vertex.color.g, vertex.color.b)}) {
            for (int axis = 0; axis < 3; ++axis) key[used++] = std::lround(part[axis] * kPrecision);
        }
        // The size before the vertex is appended is the index it will get.
        const auto [entry, isNew] = known.try_emplace(key, positions.size());
        indices.push_back(entry->second);
        if (!isNew) return;
        positions.push_back(ToGltf(vertex.position));
        normals.push_back(ToGltf(glm::normalize(vertex.normal)));
        colors.push_back(ToLinear(vertex.color));
        // A joint is stored in one byte, so its number must not exceed 255. Only the first of the
        // four places is used.
        joints.emplace_back(joint, 0, 0, 0);
    }
};

class Exporter {
public:
    explicit Exporter(const Model& model) : model(model) {
        file.asset.generator = "tavro-art";
        file.buffers.emplace_back();
        // The root must be the Model's first node, as its number is used before the nodes are
        // written.
        file.scenes.emplace_back().nodes = {Model::kRoot};
        file.defaultScene = 0;
        for (const Model::Node& node : model.nodes) AddNode(node);
        if (!model.skin.triangles.empty()) AddSkin();
        for (const Model::Clip& clip : model.clips) AddClip(clip);
    }

    tinygltf::Model file;

private:
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT,
                    int target = 0) {
        std::vector<unsigned char>& data = file.buffers[0].data;
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        // The offset is taken before the bytes are appended. Every type stored here has a size
        // divisible by 4, which keeps the offsets aligned without padding; a type of another size
        // would need some.
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = file.bufferViews.size() - 1;
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return file.accessors.size() - 1;
    }

    template <class T>
    int AddAttribute(const std::vector<T>& values, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        // Only vectors of three or four parts fit here.
        const int type = T::length() == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC4;
        return AddAccessor(values, type, componentType, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    int AddPositions(const std::vector<Vec3>& positions) {
        // glTF demands the bounds of positions. Starting from the first one needs a list that
        // isn't empty, which holds because AddMesh creates a surface only to add a vertex to it.
        Bounds bounds{positions[0], positions[0]};
        for (Vec3 position : positions) bounds = {glm::min(bounds.low, position), glm::max(bounds.high, position)};
        const int accessor = AddAttribute(positions);
        file.accessors[accessor].minValues = {bounds.low.x, bounds.low.y, bounds.low.z};
        file.accessors[accessor].maxValues = {bounds.high.x, bounds.high.y, bounds.high.z};
        return accessor;
    }

    int MaterialFor(bool glows) {
        // A material is made when first needed, and its index is the count before it is added. A
        // model that never glows gets no glow material.
        const auto [entry, isNew] = materials.try_emplace(glows, file.materials.size());
        if (!isNew) return entry->second;
        tinygltf::Material& material = file.materials.emplace_back();
        material.name = glows ? "Glow" : "Paint";
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (glows) {
            material.extensions[kUnlitExtension] = tinygltf::Value(tinygltf::Value::Object{});
            file.extensionsUsed = {kUnlitExtension};
        }
        return entry->second;
    }

    tinygltf::Primitive MakePrimitive(const Surface& surface, bool glows, bool skinned) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = MaterialFor(glows);
        primitive.indices = AddAccessor(surface.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        primitive.attributes = {{"POSITION", AddPositions(surface.positions)},
                                {"NORMAL", AddAttribute(surface.normals)},
                                {"COLOR_0", AddAttribute(surface.colors)}};
        if (skinned) {
            primitive.attributes["JOINTS_0"] = AddAttribute(surface.joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            // Full weight on one joint: parts move rigidly with their bone and never blend between
            // two.
            primitive.attributes["WEIGHTS_0"] = AddAttribute(std::vector(surface.joints.size(), glm::vec4(1, 0, 0, 0)));
        }
        return primitive;
    }

    /// `joints` lists the skin's nodes, and is empty for a still mesh.
    int AddMesh(const Mesh& mesh, const std::vector<int>& joints) {
        std::map<bool, Surface> surfaces;
        for (const Triangle& triangle : mesh.triangles) {
            for (int corner : {0, 2, 1}) { // Mirroring reverses the winding.
                const Vertex& vertex = triangle.corners[corner];
                // glTF wants the place in the skin's list, not the node's number. With bones at
                // nodes 0, 1 and 3, joint 3 becomes 2. For a still mesh the list is empty and the
                // result is 0, which goes unused.
                surfaces[triangle.glows].Add(vertex, std::ranges::find(joints, vertex.joint) - joints.begin());
            }
        }
        tinygltf::Mesh& written = file.meshes.emplace_back();
        for (const auto& [glows, surface] : surfaces) {
            written.primitives.push_back(MakePrimitive(surface, glows, !joints.empty()));
        }
        return file.meshes.size() - 1;
    }

    Vec3 FromParent(const Model::Node& node) const {
        // The Model places nodes in the space of the whole figure, glTF relative to the parent.
        // Plain subtraction is enough because nodes at rest have no turn or scale.
        return node.parent < 0 ? node.position : node.position - model.nodes[node.parent].position;
    }

    void AddNode(const Model::Node& node) {
        // The parent must already be written, so a Model has to list parents before children. The
        // size is the number this node is about to get.
        if (node.parent >= 0) file.nodes[node.parent].children.push_back(file.nodes.size());
        tinygltf::Node& written = file.nodes.emplace_back();
        written.name = node.name;
        const Vec3 translation = ToGltf(FromParent(node));
        written.translation = {translation.x, translation.y, translation.z};
        // The mesh is brought back to the origin, since the node's translation will move it out
        // again.
        if (!node.mesh.triangles.empty()) written.mesh = AddMesh(node.mesh.Move(-node.position), {});
    }

    void AddSkin() {
        tinygltf::Skin& skin = file.skins.emplace_back();
        std::vector<glm::mat4> inverseBinds;
        for (size_t node = 0; node < model.nodes.size(); ++node) {
            // Markers and other nodes that aren't bones take no place among the joints, so joint
            // and node numbers can differ.
            if (!model.nodes[node].isBone) continue;
            skin.joints.push_back(node);
            // Undoes the bone's place at rest, so that a skin in the rest pose stays exactly as
            // modelled.
            inverseBinds.push_back(glm::translate(glm::mat4(1), -ToGltf(model.nodes[node].position)));
        }
        skin.skeleton = Model::kRoot;
        skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);

        // The skin gets a node of its own beside the root. It comes after all the Model's nodes
        // and so doesn't shift their numbers.
        file.scenes[0].nodes.push_back(file.nodes.size());
        tinygltf::Node& written = file.nodes.emplace_back();
        written.name = "Skin";
        written.skin = 0;
        written.mesh = AddMesh(model.skin, skin.joints);
    }

    /// A property that one clip moves is keyed in all of them, so that no clip inherits another's pose.
    template <class T>
    bool IsEverMoved(int node, T NodePose::*property) const {
        return std::ranges::any_of(model.clips, [&](const Model::Clip& clip) {
            return std::ranges::any_of(
                clip.frames, [&](const Pose& pose) { return pose.nodes[node].*property != NodePose{}.*property; });
        });
    }

    void AddChannel(int node, const char* path, int times, int values) {
        tinygltf::Animation& animation = file.animations.back();
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        // Channel and sampler are added in pairs, so the sampler's index is the count before it is
        // added.
        channel.sampler = animation.samplers.size();
        channel.target_node = node;
        channel.target_path = path;
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = times;
        sampler.output = values;
    }

    void AddChannels(const Model::Clip& clip, int node, int times) {
        std::vector<Vec3> translations, scales;
        std::vector<glm::vec4> rotations;
        for (const Pose& frame : clip.frames) {
            const NodePose& pose = frame.nodes[node];
            // An animated translation replaces the node's own, so the place at rest has to be
            // included.
            translations.push_back(ToGltf(FromParent(model.nodes[node]) + pose.offset));
            scales.push_back(pose.scale);
            const glm::vec4 rotation = ToGltf(pose.rotation);
            // A quaternion and its negative are the same turn, but blending between opposite signs
            // takes the long way. From 170 to -170 degrees about one axis the product is negative,
            // so the second is negated and the step is 20 degrees, not 340. Comparing with the
            // last one written carries the sign along.
            const bool longWayRound = !rotations.empty() && glm::dot(rotation, rotations.back()) < 0;
            rotations.push_back(longWayRound ? -rotation : rotation);
        }
        if (IsEverMoved(node, &NodePose::offset)) {
            AddChannel(node, "translation", times, AddAccessor(translations, TINYGLTF_TYPE_VEC3));
        }
        if (IsEverMoved(node, &NodePose::rotation)) {
            AddChannel(node, "rotation", times, AddAccessor(rotations, TINYGLTF_TYPE_VEC4));
        }
        if (IsEverMoved(node, &NodePose::scale)) {
            AddChannel(node, "scale", times, AddAccessor(scales, TINYGLTF_TYPE_VEC3));
        }
    }

    void AddClip(const Model::Clip& clip) {
        file.animations.emplace_back().name = clip.name;
        std::vector<float> seconds;
        // Frames are spread evenly with the last exactly at the end: five frames over 2 s fall at
        // 0, 0.5, 1, 1.5 and 2. A clip needs at least two, or this divides by zero.
        for (size_t i = 0; i < clip.frames.size(); ++i) seconds.push_back(clip.seconds * i / (clip.frames.size() - 1));
        // All channels of the clip share these times. glTF demands their smallest and largest
        // value.
        const int times = AddAccessor(seconds, TINYGLTF_TYPE_SCALAR);
        file.accessors[times].minValues = {seconds.front()};
        file.accessors[times].maxValues = {seconds.back()};
        for (size_t node = 0; node < clip.frames[0].nodes.size(); ++node) AddChannels(clip, node, times);
    }

    // Only a reference, so the Model must outlive the Exporter.
    const Model& model;
    std::map<bool, int> materials;
};

} // namespace

void WriteGlb(const Model& model, const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / (model.name + ".glb");
    Exporter exporter(model);
    std::ofstream stream(path, std::ios::binary);
    // The flags turn off pretty printing and turn on the binary form.
    const bool encoded = tinygltf::TinyGLTF().WriteGltfSceneToStream(&exporter.file, stream, false, true);
    // Flushing brings out write errors still waiting in the buffer. A file that could not be
    // opened, for instance in a folder that doesn't exist, ends up here too.
    if (!encoded || !stream.flush()) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

} // namespace art
