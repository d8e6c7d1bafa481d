#pragma once
// The small pieces that the battle's templates share.

#include <string_view>

#include "foundation/Game.h"
#include "foundation/model/Enumerations.h"
#include "platform/paint/SpriteRenderer.h"
#include "platform/paint/WorldText.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace TavroZumbit {

class Controller;

namespace pieces {

/// The layer of the heroes' melee ranges, which only enemies meet.
constexpr AllLayers kRangeLayer = AllLayers::Ignore_Raycast;
/// The layer of the group's own volume, which only boosters and segment starts meet.
constexpr AllLayers kGroupLayer = AllLayers::PlayerBoundary;

/// An empty child at a local position.
SceneObject& Point(SceneObject& parent, std::string name, Vec3 position);
/// A child that shows a model.
MeshRenderer& Mesh(SceneObject& parent, const std::string& model);

/// Puts `object` on `layer`, and gives it a box that stands on its origin.
BoxCollider& StandingBox(SceneObject& object, AllLayers layer, Vec3 size);
BoxCollider& StandingTrigger(SceneObject& object, AllLayers layer, Vec3 size);

/// An upright, square picture.
SpriteRenderer& Picture(SceneObject& parent, const std::string& sprite, Vec3 position, float width);
/// A picture that lies on the road, with its top away from the camera.
SpriteRenderer& Decal(SceneObject& parent, const std::string& sprite, Vec2 size, Color color);
/// A soft shadow that keeps a thing on the ground where real shadows do not reach.
void BlobShadow(SceneObject& parent, Vec2 size);

/// A label that leans back toward the camera. Its font size of 10 is `height` units to the em.
WorldText& Label(SceneObject& parent, Vec3 position, float height);

/// Has `object` make a short sound whenever it appears.
void Sound(SceneObject& object, const std::string& clip, float volume);
/// Makes a short sound now.
void Ring(const std::string& clip, float volume);

/// What every unit has: its model with an empty animator, the gun mount, and the points for its bar and for aiming.
MeshRenderer& UnitBody(Controller& unit, const std::string& model, float height);

} // namespace pieces
} // namespace TavroZumbit
