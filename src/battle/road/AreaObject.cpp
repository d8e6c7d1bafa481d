/*
 * Copies the stored pose into the component and, when asked, puts it and any stored materials on
 * the scene object.
 */
#include "battle/road/AreaObject.h"

#include "platform/render/Material.h"

namespace TavroZumbit {

void AreaObject::LoadAreaObjectData(const PrefabData& prefabData, bool Set) {
    const AreaObjectData& stored = prefabData.ObjectData;
    ObjectData.Trans = stored.Trans;
    if (!Set) return;
    // An empty stored list leaves the renderer's materials as they are.
    if (ObjectData.meshRenderers && !stored.materials.empty()) ObjectData.meshRenderers->materials = stored.materials;
    ObjectData.Trans.SetTransformData(Object());
}

} // namespace TavroZumbit
