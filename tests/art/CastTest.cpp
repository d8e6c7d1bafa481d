/*
 * Checks model data for faults that would show in play: faces turned inside out, loops that jump,
 * and hands that leave the gun. The tests read the data directly and draw nothing. The two
 * animation tests go through Posed, which turns a clip's per-node tracks into poses in the model's
 * space.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/render/Model.h"
#include "platform/render/ModelData.h"
#include "platform/scene/Engine.h"

namespace platform {
namespace {

class Cast : public ::testing::Test {
    Engine engine;
};

/// The node's pose in the model's space, `seconds` into `clip`.
NodePose Posed(const ModelData& model, const ModelClip& clip, int node, float seconds) {
    if (node == kNoNode) return {};
    // Parents go on the left: a hand's pose is the root's times each joint's down to its own. The
    // recursion ends above the root, whose parent is kNoNode. Tracks and nodes share one index.
    return Posed(model, clip, model.nodes[node].parent, seconds) *
           clip.tracks[node].Sample(seconds, model.nodes[node].rest);
}

TEST_F(Cast, FacesAreWoundTheWayTheirNormalsPoint) {
    for (const char* name : {"tavro", "zumbit", "robot_small", "boss_bandit", "gun_mini", "debris_gear"}) {
        const Mesh& mesh = Model{name}.Data().meshes.at(0);
        // At most one triangle in a hundred may be counted here, rounded down: 2550 triangles
        // allow 25, and fewer than 100 allow none.
        size_t reversed = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t offset) { return mesh.vertices[mesh.indices[i + offset]]; };
            const Vec3 face =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // The game's axes are left-handed, so an anticlockwise face's cross product points inwards.
            reversed += glm::dot(face, corner(0).normal + corner(1).normal + corner(2).normal) > 0;
        }
        // Transfers such as eyes borrow the normals of the surface below them, so a few may disagree.
        EXPECT_LE(reversed, mesh.indices.size() / 3 / 100) << name;
    }
}

TEST_F(Cast, LoopsEndWhereTheyBegin) {
    const std::vector<std::string> playedOnce{"die", "recoil"};
    for (const std::string& name : ModelLibrary::FileNames()) {
        const ModelData& model = Model{name}.Data();
        for (const ModelClip& clip : model.clips) {
            if (std::ranges::count(playedOnce, clip.name) > 0) continue;
            for (int node = 0; node < int(model.nodes.size()); ++node) {
                // Compared in the model's space, so a drift in a parent shows in its children too.
                // The up axes may differ by about 2.6 degrees, whose cosine is 0.999; a turn about
                // the up axis itself goes unnoticed.
                const NodePose first = Posed(model, clip, node, 0);
                const NodePose last = Posed(model, clip, node, clip.seconds);
                SCOPED_TRACE(name + " " + clip.name + " " + model.nodes[node].name);
                EXPECT_LT(glm::distance(first.position, last.position), 0.01f);
                // A key looks the same after half a turn.
                EXPECT_GT(std::abs(glm::dot(first.rotation * kUp, last.rotation * kUp)), 0.999f);
            }
        }
    }
}

TEST_F(Cast, TavroKeepsBothHandsOnHisGun) {
    constexpr float kFistRadius = 0.3f;
    const ModelData& tavro = Model{"tavro"}.Data();
    const ModelData& gun = Model{"gun_rifle"}.Data();
    const NodePose mount = tavro.RestInModel(tavro.NodeIndex("GunMount"));
    EXPECT_GT(mount.position.x, 0) << "he is right-handed";
    for (const std::string side : {"L", "R"}) {
        // Worked out from the rest pose, so the grip stands still while the clips move the hand
        // around it.
        const Vec3 grip = (mount * gun.RestInModel(gun.NodeIndex("Grip" + side))).position;
        for (const char* name : {"idle", "run", "run_left", "run_right", "step_left", "step_right"}) {
            const ModelClip& clip = tavro.Clip(name);
            // Phase 1 is left out because in a loop it is the pose of phase 0.
            for (float phase : {0.0f, 0.25f, 0.5f, 0.75f}) {
                const Vec3 hand = Posed(tavro, clip, tavro.NodeIndex("Hand" + side), phase * clip.seconds).position;
                EXPECT_LT(glm::distance(hand, grip), kFistRadius) << name << " " << side << " " << phase;
            }
        }
    }
}

} // namespace
} // namespace platform
