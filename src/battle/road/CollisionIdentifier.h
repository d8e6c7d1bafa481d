#pragma once

#include "foundation/Game.h"
#include "foundation/model/Enumerations.h"

namespace TavroZumbit {

/// Marks what kind of thing a collider belongs to.
class CollisionIdentifier final : public Component {
public:
    ObjectType objectType = ObjectType::SagmentType;
};

} // namespace TavroZumbit
