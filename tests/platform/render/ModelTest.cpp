/*
 * Builds small binary glTF models in memory, writes them to a temporary file and checks what
 * ReadModel makes of them, then checks how a MeshRenderer gives up its nodes. Glb wraps JSON text
 * and one fixed block of floats into a complete container, and Changed does the same after
 * swapping one piece of the JSON. A broken case therefore has correct lengths around a single
 * wrong statement, unless the test cuts the bytes itself. Tests that use models by name or scene
 * objects create an Engine first.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "support/Near.h"
#include "support/TestModels.h"

namespace platform {
namespace {

using namespace testing;

/// One triangle on a child node that is listed before its parent, with a clip that slides it.
const std::string kTriangle = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[1]}],
    "nodes":[{"name":"Tip","mesh":0,"translation":[2,0,0]},
             {"name":"Base","children":[0],"rotation":[0,0.7071068,0,0.7071068]}],
    "meshes":[{"primitives":[{"attributes":{"POSITION":0,"NORMAL":0},"material":0}]}],
    "materials":[{"pbrMetallicRoughness":{"baseColorFactor":[1,0.214,0,1]},"extensions":{"KHR_materials_unlit":{}}}],
    "animations":[{"name":"slide","samplers":[{"input":1,"output":0}],
                   "channels":[{"sampler":0,"target":{"node":0,"path":"translation"}}]}],
    "accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":3},
                 {"bufferView":0,"byteOffset":36,"componentType":5126,"type":"SCALAR","count":3}],
    "bufferViews":[{"buffer":0,"byteLength":48}],"buffers":[{"byteLength":48}]})";

// The twelve floats are three vectors followed by the times 0, 1 and 2. The vectors serve as
// positions, normals and the clip's translations alike, so a change to one of them shifts several
// expectations.
std::string Glb(std::string json) {
    const float numbers[] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 2};
    // Copies the low four bytes of the value, which gives the little-endian word the format wants
    // only on a little-endian machine.
    const auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // Chunks must end on a multiple of four bytes, and JSON is padded with spaces: 1001 bytes
    // become 1004.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The length is passed for "BIN\0" because the zero byte belongs to the tag and would
    // otherwise end the string.
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

// Replaces the first occurrence only. Text that does not occur makes replace throw
// std::out_of_range, so edits to kTriangle must keep the pieces used below.
std::string Changed(std::string_view from, std::string_view to) {
    return Glb(std::string(kTriangle).replace(kTriangle.find(from), from.size(), to));
}

struct ModelFile : Test {
    ~ModelFile() override { std::filesystem::remove(path); }

    ModelData Read(const std::string& bytes) const {
        // The stream is a temporary, so it is flushed and closed before ReadModel opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return ReadModel(path);
    }

    // The process id keeps test processes that run side by side from overwriting each other's
    // file.
    const std::string path = TempDir() + "model-" + std::to_string(getpid()) + ".glb";
};

TEST_F(ModelFile, IsMirroredIntoTheGamesAxes) {
    const ModelData model = Read(Glb(kTriangle));
    const int tip = model.NodeIndex("Tip");
    // Base turns Tip's offset (2,0,0) a quarter round the y axis to (0,0,-2). Mirroring negates x,
    // which is zero here.
    EXPECT_THAT(model.RestInModel(tip).position, IsNear(Vec3(0, 0, -2)));

    const MeshVertex& vertex = model.meshes.at(0).vertices.at(0);
    EXPECT_THAT(vertex.position, IsNear(Vec3(-1, 0, 0)));
    // The green factor 0.214 is linear and comes out as about half in sRGB, hence 127.
    EXPECT_THAT(vertex.color, ElementsAre(255, 127, 0));
    EXPECT_EQ(vertex.selfLit, 255);

    const ModelClip& clip = model.Clip("slide");
    EXPECT_EQ(clip.seconds, 2);
    // Halfway between the keys (1,0,0) and (0,1,0) lies (0.5,0.5,0), and mirroring negates x.
    EXPECT_THAT(clip.tracks[tip].Sample(0.5f, {}).position, IsNear(Vec3(-0.5f, 0.5f, 0)));
}

TEST_F(ModelFile, ThatIsBrokenIsAFailureThatNamesIt) {
    // In order: empty, no glTF, cut short, an accessor beyond its buffer, a mesh that does not
    // exist, a node that is its own child, no positions, and key times 1, 0, 0 that do not rise.
    const std::string broken[] = {"",
                                  "not a model at all, though long enough",
                                  Glb(kTriangle).substr(0, 300),
                                  Changed("\"count\":3", "\"count\":3000"),
                                  Changed("\"mesh\":0", "\"mesh\":7"),
                                  Changed("\"children\":[0]", "\"children\":[0,1]"),
                                  Changed("\"POSITION\"", "\"PLACE\""),
                                  Changed("\"byteOffset\":36", "\"byteOffset\":0")};
    for (const std::string& bytes : broken) {
        EXPECT_THAT([&] { Read(bytes); }, ThrowsMessage<Failure>(HasSubstr(path))) << &bytes - broken;
    }
}

TEST(Model, ThatIsMissingIsAFailureThatNamesItsFile) {
    Engine engine;
    EXPECT_THAT([] { Model{"unicorn"}.Data(); }, ThrowsMessage<Failure>(HasSubstr("models/unicorn.glb")));
}

// Piece sits 2 above Body, which sits 1 above the root, so its new object must stand at height 3.
// Piece is split off first, so Body must then bring one mesh and not its former child's too.
TEST(MeshRenderer, HandsASplitNodeToAnObjectOfItsOwn) {
    Engine engine;
    const Model stack = AddModel({.name = "stack",
                                  .nodes = {{"Body", kNoNode, {{0, 1, 0}}}, {"Piece", 0, {{0, 2, 0}}}},
                                  .meshes = {BoxMesh(Vec3(1), 0), BoxMesh(Vec3(1), 1)}});
    auto& whole = SceneObject::Create("Stack").Add<MeshRenderer>(stack);
    const MeshRenderer& piece = whole.Split("Piece");
    const MeshRenderer& body = whole.Split("Body");

    EXPECT_THAT(piece.Object().Position(), IsNear(Vec3(0, 3, 0)));
    EXPECT_EQ(piece.Meshes().size(), 1);
    EXPECT_EQ(body.Meshes().size(), 1);
    EXPECT_TRUE(whole.Meshes().empty());
}

} // namespace
} // namespace platform
