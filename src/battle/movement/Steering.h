#pragma once
// What the movement modes have in common.

#include <optional>

#include "foundation/Game.h"

namespace platform {
class Camera;
}

namespace TavroZumbit {

class Player;

namespace steering {

/// Units sideways that the held pointer asks for in this physics step.
std::optional<float> PointerDrag();
/// The same from a touch that has moved. It goes before the pointer.
std::optional<float> TouchDrag();

/// Leans the lead's run to the side of `input`, unless that is within his dead zone.
void Lean(Player& character, float input);
/// The root's position moved by `motion`, with x kept inside the segment's bounds.
Vec3 BoundedFromRoot(Vec3 motion);
/// Steers the car, if there is one, by `input`.
void SteerCar(float input, Vec3 target);
/// Sends the root to `target`.
void MoveRoot(Vec3 target);
/// Steers the car by `input`, then sends the root to `target`.
void MoveGroup(Vec3 target, float input);
/// Ends the tutorial step that shows, if any: the player has understood.
void DismissTutorial();

using TurnBlend = Quat (*)(Quat from, Quat to, float t);
/// Takes the camera the share `share` of the way to `position`, and to the segment's camera angles.
void EaseCamera(Camera* camera, Vec3 position, float share, TurnBlend blend);

} // namespace steering
} // namespace TavroZumbit
