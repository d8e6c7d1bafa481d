#pragma once

#include <array>
#include <functional>
#include <vector>

#include "kit/Color.h"
#include "kit/Space.h"

namespace art {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    int joint = 0; ///< The model's node that carries this vertex.
};

struct Triangle {
    std::array<Vertex, 3> corners; ///< Ordered so that cross(b - a, c - a) points outwards.
    bool glows = false;

    Vec3 Center() const;
    Vec3 AreaNormal() const; ///< Outwards, and as long as twice the area.
};

struct Bounds {
    Vec3 low;
    Vec3 high;
};

/// How `Mesh::Occluded` shades creases.
struct Occlusion {
    float reach = 1.2f;    ///< Surfaces further apart than this do not shade each other.
    float strength = 0.7f; ///< How much darker a wholly enclosed vertex gets.
    bool ground = true;    ///< Whether a floor at y 0 shades the mesh too.
};

/// Painted triangles. Every operation returns a changed copy, so one shape can be placed many times.
class [[nodiscard]] Mesh {
public:
    std::vector<Triangle> triangles;

    /// Adds a flat white triangle, unless it has no area.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh first, const Mesh& second) { return std::move(first += second); }

    Bounds Extent() const;

    // Placing.
    Mesh Move(Vec3 offset) const;
    Mesh Rotate(Vec3 degrees) const; ///< About the origin; see `Euler`.
    Mesh Scale(float factor) const;
    Mesh Scale(Vec3 factors) const; ///< A negative factor reflects.
    Mesh Aim(Vec3 direction) const; ///< Turns the mesh so that its +y points along `direction`.
    Mesh Centered() const;          ///< With the middle of its extent at the origin.
    Mesh Grounded() const;          ///< With its lowest point at y 0.

    // Repeating.
    Mesh Reflected() const;                        ///< Its mirror image across x 0.
    Mesh Mirrored() const;                         ///< Together with its mirror image.
    Mesh Around(int count, Vec3 axis = kUp) const; ///< Copies spread evenly round an axis through the origin.
    Mesh Row(int count, Vec3 step) const;          ///< Copies `step` apart, centred on this one's place.

    // Shaping.
    Mesh Deform(const std::function<Vec3(Vec3)>& move) const; ///< `move` must be smooth: normals follow it.
    Mesh Taper(float topScale) const;                         ///< Narrows or widens x and z towards the top.
    Mesh Cut(Vec3 point, Vec3 direction) const; ///< Removes what lies beyond `point` in `direction`; leaves it open.
    Mesh Without(const std::function<bool(const Triangle&)>& unwanted) const;
    Mesh WithoutFacing(Vec3 direction) const;    ///< Saves the faces that look along `direction`, such as undersides.
    Mesh Smooth(float creaseDegrees = 50) const; ///< Edges sharper than the crease stay hard; 0 gives facets.
    Mesh InsideOut() const;
    Mesh TwoSided() const;
    /// Lays a flat shape that faces +z on the front of `surface`, `lift` above it, like a transfer.
    Mesh Onto(const Mesh& surface, float lift = 0.02f) const;

    // Painting.
    Mesh Paint(Color color) const;
    Mesh Paint(const std::function<Color(Vec3)>& colorAt) const;             ///< Per vertex: soft transitions.
    Mesh PaintFaces(const std::function<Color(Vec3)>& colorAt) const;        ///< Per triangle centre: crisp edges.
    Mesh PaintBeyond(Vec3 point, Vec3 direction, Color color) const;         ///< Splits triangles for a crisp edge.
    Mesh PaintBand(Vec3 direction, float from, float to, Color color) const; ///< Likewise, between two distances.
    Mesh Gradient(Color from, Color to, Vec3 direction = kUp) const;         ///< Across the mesh's own extent.
    Mesh Coat(Color color) const; ///< Toy paint: `color`, a little deeper below and lighter on top.
    Mesh Stripes(Color first, Color second, int count) const; ///< `count` wedges round y, as on a circus tent.
    Mesh Glow() const;                                        ///< Self-lit.
    Mesh Occluded(const Occlusion& occlusion = {}) const;     ///< Bakes soft shade into the creases of lit faces.

    /// Applies `change` to every vertex.
    Mesh Edit(const std::function<void(Vertex&)>& change) const;
};

} // namespace art
