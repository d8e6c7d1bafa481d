/*
 * Small builders for what the fight's templates have in common: meshes, standing boxes, pictures,
 * labels, sounds and the parts of a unit. Nearly all of them add a child to the given parent and
 * return the new component, so that callers can adjust it afterwards. The boxes and Sound work on
 * the given object itself, and Ring makes an object of its own. Positions are relative to the
 * parent, whose origin is taken to be at its foot.
 */
#include "content/battle/Pieces.h"

#include "battle/units/Controller.h"
#include "content/kit/Kit.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"

namespace TavroZumbit::pieces {
namespace {

/// Just above all that is painted on the road, so that the two do not flicker.
constexpr float kDecalHeight = 0.16f;
// Close to the opening camera's tilt of 20.5 degrees, so that labels face the viewer almost
// squarely.
constexpr float kLabelLeanDegrees = 20;
constexpr float kBarGap = 0.9f;
constexpr float kPitchSpread = 0.06f;

} // namespace

SceneObject& Point(SceneObject& parent, std::string name, Vec3 position) {
    return parent.AddChild(std::move(name)).SetLocalPosition(position);
}

MeshRenderer& Mesh(SceneObject& parent, const std::string& model) {
    return parent.AddChild(model).Add<MeshRenderer>(Model{model});
}

// Raises the centre by half the height, so that the box rests on the object's origin: a height of
// 4.6 puts it at 2.3. The layer is set for the whole object, so volumes on different layers need
// separate objects.
BoxCollider& StandingBox(SceneObject& object, AllLayers layer, Vec3 size) {
    object.layer = int(layer);
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    box.center = kUp * (size.y / 2);
    return box;
}

BoxCollider& StandingTrigger(SceneObject& object, AllLayers layer, Vec3 size) {
    BoxCollider& box = StandingBox(object, layer, size);
    box.isTrigger = true;
    return box;
}

SpriteRenderer& Picture(SceneObject& parent, const std::string& sprite, Vec3 position, float width) {
    auto& picture = Point(parent, "Picture", position).Add<SpriteRenderer>();
    picture.sprite = {sprite};
    // Square by default. Callers that need another shape set the size afterwards.
    picture.size = Vec2(width);
    return picture;
}

SpriteRenderer& Decal(SceneObject& parent, const std::string& sprite, Vec2 size, Color color) {
    SpriteRenderer& decal = Picture(parent, sprite, kUp * kDecalHeight, size.x);
    // Tips the upright picture flat, so that the second part of its size runs along the road.
    decal.Object().SetLocalRotation(AngleAxis(90, kRight));
    decal.size = size;
    decal.color = color;
    return decal;
}

void BlobShadow(SceneObject& parent, Vec2 size) {
    Decal(parent, "fx/shadow", size, Rgb(0x141A3C, 0.58f));
}

WorldText& Label(SceneObject& parent, Vec3 position, float height) {
    SceneObject& object = Point(parent, "Label", position).SetLocalRotation(AngleAxis(kLabelLeanDegrees, kRight));
    auto& label = object.Add<WorldText>();
    // Turns a height in world units into a scale for the font size the text starts with: a height
    // of 1.8 at size 36 would give 0.05. A later change of font size changes the height in
    // proportion.
    label.fontScale = height / label.fontSize;
    label.style = kit::Outlined();
    return label;
}

void Sound(SceneObject& object, const std::string& clip, float volume) {
    auto& source = object.Add<AudioSource>();
    source.clip = AudioClip(clip);
    source.volume = volume;
    source.pitchSpread = kPitchSpread;
    source.playOnEnable = true;
}

void Ring(const std::string& clip, float volume) {
    SceneObject& object = SceneObject::Create(clip);
    // Inactive while the source is set up, because it plays on being enabled and needs its clip
    // and volume by then.
    object.SetActive(false);
    Sound(object, clip, volume);
    object.SetActive(true);
    // Leaves no object behind for each sound. It relies on a sound that has started playing on
    // without its object.
    object.Destroy();
}

// Fills in the references that every unit shares, and must run before anything that uses them. The
// model needs a node named GunMount. A height of 4 puts the health bar at 4.9 and the point to aim
// at at 2.
MeshRenderer& UnitBody(Controller& unit, const std::string& model, float height) {
    SceneObject& root = unit.Object();
    MeshRenderer& body = Mesh(root, model);
    unit.controllerAnim = body.Object().Add<Animator>();
    unit.gunEquipPosition = body.Node("GunMount");
    unit.HealthBarObject = Point(root, "BarPoint", kUp * (height + kBarGap));
    unit.BullateTarget = Point(root, "AimPoint", kUp * (height / 2));
    return body;
}

} // namespace TavroZumbit::pieces
