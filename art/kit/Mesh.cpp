/*
 * Builds flat triangles and places copies of whole meshes. Placing and repeating rest on Edit,
 * which copies the mesh and runs a callback on every corner, so the mesh it is called on keeps its
 * state. Outwards is stored twice, in the order of the corners and in the vertex normals, and a
 * step that flips one must flip the other. Turning and scaling work about the origin, so their
 * order relative to Move matters.
 */
#include "kit/Mesh.h"

#include <limits>

namespace art {
namespace {

constexpr float kLeastArea = 1e-7f;

// A rotation keeps lengths and handedness, so normals stay unit length and the corner order stays
// valid.
Mesh Turned(const Mesh& mesh, glm::quat turn) {
    return mesh.Edit([turn](Vertex& vertex) {
        vertex.position = turn * vertex.position;
        vertex.normal = turn * vertex.normal;
    });
}

// Reverses AreaNormal but leaves the vertex normals alone; callers flip those themselves.
Mesh Rewound(Mesh mesh) {
    for (Triangle& triangle : mesh.triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    return mesh;
}

} // namespace

Vec3 Triangle::Center() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

Vec3 Triangle::AreaNormal() const {
    return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

void Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 area = glm::cross(b - a, c - a);
    // Also keeps normalize from dividing by zero.
    if (glm::length(area) < kLeastArea) return;
    const Vec3 normal = glm::normalize(area);
    triangles.push_back({{Vertex{a, normal}, Vertex{b, normal}, Vertex{c, normal}}});
}

// The corners must run round the edge in order. If two neighbouring ones coincide, one half is
// dropped and the other remains as a plain triangle.
void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Mesh& Mesh::operator+=(const Mesh& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

Bounds Mesh::Extent() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out so that the first vertex sets both ends; an empty mesh keeps low above
    // high.
    Bounds bounds{Vec3(kFar), Vec3(-kFar)};
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle.corners) {
            bounds = {glm::min(bounds.low, vertex.position), glm::max(bounds.high, vertex.position)};
        }
    }
    return bounds;
}

Mesh Mesh::Edit(const std::function<void(Vertex&)>& change) const {
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) {
        for (Vertex& vertex : triangle.corners) change(vertex);
    }
    return result;
}

Mesh Mesh::Move(Vec3 offset) const {
    return Edit([offset](Vertex& vertex) { vertex.position += offset; });
}

Mesh Mesh::Rotate(Vec3 degrees) const {
    return Turned(*this, Euler(degrees));
}

Mesh Mesh::Scale(float factor) const {
    return Scale(Vec3(factor));
}

Mesh Mesh::Scale(Vec3 factors) const {
    const Mesh scaled = Edit([factors](Vertex& vertex) {
        vertex.position *= factors;
        // Dividing keeps normals square to the surface: halving y turns (0.71, 0.71, 0) into
        // (0.45, 0.89, 0). No factor may be 0.
        vertex.normal = glm::normalize(vertex.normal / factors);
    });
    // One or three negative factors mirror the mesh and reverse its winding; two amount to a half
    // turn.
    return factors.x * factors.y * factors.z < 0 ? Rewound(scaled) : scaled;
}

Mesh Mesh::Aim(Vec3 direction) const {
    return Turned(*this, TurnBetween(kUp, direction));
}

Mesh Mesh::Centered() const {
    const auto [low, high] = Extent();
    return Move(-(low + high) / 2.0f);
}

Mesh Mesh::Grounded() const {
    return Move({0, -Extent().low.y, 0});
}

Mesh Mesh::Reflected() const {
    return Scale({-1, 1, 1});
}

Mesh Mesh::Mirrored() const {
    return *this + Reflected();
}

Mesh Mesh::Around(int count, Vec3 axis) const {
    Mesh result;
    // The first copy stays in place; a count of 4 adds turns of 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) result += Turned(*this, glm::angleAxis(kTau * i / count, glm::normalize(axis)));
    return result;
}

Mesh Mesh::Row(int count, Vec3 step) const {
    Mesh result;
    // Four copies sit at -1.5, -0.5, 0.5 and 1.5 steps.
    for (int i = 0; i < count; ++i) result += Move(step * (i - (count - 1) / 2.0f));
    return result;
}

Mesh Mesh::InsideOut() const {
    return Rewound(Edit([](Vertex& vertex) { vertex.normal = -vertex.normal; }));
}

Mesh Mesh::TwoSided() const {
    return *this + InsideOut();
}

} // namespace art
