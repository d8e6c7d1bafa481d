#include "cast/Cast.h"

#include "kit/Kit.h"

namespace art {

void WriteCast(const std::filesystem::path& folder) {
    const Mesh face = Extrude(Star(5, 0.42f, 0.2f), 0.34f);
    const Mesh disc = RoundedCylinder(0.7f, 0.24f, 0.06f, 10).Centered().Aim(kForward);
    WriteGlb(Model("coin", disc.Paint(palette::kGold) + face.Paint(palette::kYellow)), folder);
}

} // namespace art
