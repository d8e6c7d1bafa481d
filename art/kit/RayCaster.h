#pragma once

#include <optional>

#include "kit/Mesh.h"

namespace art {

/// Finds where rays meet the outside of a mesh. Rays pass through back faces, so a point buried in another shape
/// still sees out of it.
class RayCaster {
public:
    struct Hit {
        float distance;
        Vec3 normal;
    };

    explicit RayCaster(const Mesh& mesh);

    /// The nearest hit within `reach`. `direction` has length 1.
    std::optional<Hit> Cast(Vec3 origin, Vec3 direction, float reach) const;

private:
    /// A box round a run of triangles. Branches are stored depth first, so the first child follows its parent.
    struct Branch {
        Bounds bounds;
        size_t first;
        size_t count;
        size_t next; ///< The branch after all those inside this one.
    };

    void Split(size_t first, size_t count);

    std::vector<Triangle> triangles;
    std::vector<Branch> branches;
};

} // namespace art
