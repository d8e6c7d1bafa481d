#pragma once

#include "foundation/model/RoadRecords.h"

namespace TavroZumbit {

/// A piece of scenery whose pose and materials come from its road set.
class AreaObject final : public Component {
public:
    /// Takes the stored pose; with `Set` it also applies it, and the materials.
    void LoadAreaObjectData(const PrefabData& prefabData, bool Set);

    AreaObjectData ObjectData;
};

} // namespace TavroZumbit
