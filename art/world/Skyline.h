#pragma once

#include <string>

#include "kit/Kit.h"

namespace art::world {

/// A place's backdrop: flat self-lit layers, added from the furthest to the nearest, that rise out of the fog.
/// Shapes are drawn in the xy plane. The play camera sees about x -80 to 80 and y 0 to 50 of it,
/// and the progress bar covers what is above y 29.
class Skyline {
public:
    /// Half the width to fill.
    static constexpr float kReach = 230;

    explicit Skyline(Color fog) : fog(fog) {}

    /// A layer that keeps its own colours: the sun, clouds, lit windows.
    void Add(const Mesh& shapes);
    /// Silhouettes that are `color` from `clearHeight` up and fade into the fog below.
    void AddFading(const Mesh& shapes, Color color, float clearHeight);
    /// Rolling hills of about the given height.
    void AddHills(float height, float wavelength, Color color);

    Model Finish(std::string name) const;

private:
    Color fog;
    Mesh layers;
    int layerCount = 0;
};

/// A heap of cloud with a flat underside, about 30 wide.
Mesh Cloud(Color top, Color underside);

} // namespace art::world
