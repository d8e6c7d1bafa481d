#pragma once
// What every class of the game stands on: the scene model, under its own names.

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace TavroZumbit {

using namespace platform;

} // namespace TavroZumbit
