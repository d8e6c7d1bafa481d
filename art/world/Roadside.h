#pragma once

#include <string>

#include "world/Contraption.h"
#include "world/Dice.h"

namespace art::world {

inline constexpr float kSegmentLength = 100;
inline constexpr float kSegmentEnd = kSegmentLength / 2;
inline constexpr float kRoadEdge = 14;
inline constexpr float kKerbEdge = 15;
/// The road's own fence and lamps stay inside this, and the scenery outside it.
inline constexpr float kVergeEdge = 16.6f;

/// Leaves out the faces that no camera above the road, looking along it, can see.
Mesh SeenFromRoad(const Mesh& mesh);

/// Something that stands by the road, with its creases shaded. Its front is +z.
struct Prop {
    /// Only what is below `solidHeight` casts a shadow: above it the prop is too airy to.
    Prop(const Mesh& shape, float solidHeight = INFINITY);
    Prop(const Contraption& shape, float solidHeight = INFINITY);

    Mesh mesh; ///< What stands still.
    std::vector<MovingPart> parts;
    float solidHeight;
    float height;
    float radius; ///< Of the ground that it takes up.
};

/// What painted shadows need to know about a place.
struct Shade {
    Vec3 sunDirection; ///< The way the light travels.
    Color color;       ///< The ground in shadow. It is one flat colour, so that shadows may overlap.
};

/// The scenery of one segment, on both sides of the road: landmarks put by hand, then the gaps filled by chance.
class Roadside {
public:
    struct Spot {
        const Prop& prop;
        float x;
        float z;
        float scale = 1;
        float turn = 30; ///< Degrees from facing the camera towards facing the road.
    };

    Roadside(const Shade& shade, unsigned seed) : shade(shade), dice(seed) {}

    void Put(std::initializer_list<Spot> spots);
    /// Spreads up to `count` props along each side, between two distances from the road's middle, where there is room.
    void Scatter(const std::vector<const Prop*>& props, int count, float nearest, float furthest);

    /// With a mesh node for each stretch of the segment, so that what is out of view can be skipped, and one for
    /// each moving part. Its clip "idle" moves those.
    Model Finish(std::string name) const;

private:
    struct Plot {
        Vec2 centre;
        float radius;
    };

    void Place(const Spot& spot);
    bool HasRoomFor(const Spot& spot) const;

    Shade shade;
    Dice dice;
    std::vector<Plot> taken;
    std::vector<Plot> views; ///< The ground before the landmarks, where nothing tall may hide them.
    std::array<Mesh, 4> stretches;
    std::vector<MovingPart> parts;
};

} // namespace art::world
