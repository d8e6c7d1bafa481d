// The guns: each a model with its barrels and locators.

#include <fmt/format.h>

#include "battle/weapons/GunManager.h"
#include "battle/weapons/gunScript.h"
#include "content/battle/Pieces.h"
#include "content/weapons/WeaponContent.h"
#include "platform/animation/Animator.h"

namespace TavroZumbit {
namespace {

using enum GunRotationMode;

// Decides both the animation and the fan of a gun: Rotary spins and the others recoil, while
// Scattering and Rotary get extra locators.
enum class Bore { Plain, Scattering, Rotary };

struct Gun {
    const char* name;
    const char* model;
    GunRotationMode rotationMode;
    // Must agree with the muzzle nodes in the model: a single barrel looks for "Muzzle", several
    // for "Muzzle1" up to this number.
    int barrels = 1;
    Bore bore = Bore::Plain;
};

constexpr Gun kGuns[] = {
    {"Pistol", "gun_pistol", RotatePlayer},
    {"Rifle", "gun_rifle", RotatePlayer},
    {"Shotgun", "gun_shotgun", RotatePlayer, 1, Bore::Scattering},
    {"Machine", "gun_machine", RotateGun},
    {"Twin", "gun_twin", RotateGun, 2},
    {"Mini", "gun_mini", RotateGun, 1, Bore::Rotary},
    {"Rocket", "gun_rocket1", RotateGun},
    {"RocketPair", "gun_rocket2", RotateGun, 2},
    {"RocketQuad", "gun_rocket3", RotateGun, 4},
    {"Flame", "gun_flame", RotateGun},
    {"Laser", "gun_laser", RotateGun},
    {"TwinLaser", "gun_laser_twin", RotateGun, 2},
    {"Cork", "gun_cork", RotatePlayer},
    {"Cannon", "gun_cannon", RotatePlayer},
    {"Mortar", "gun_mortar", RotatePlayer},
};

/// Degrees to the right of the bore: a level fan, so that no pellet is lost in the road or the sky.
constexpr float kPelletAngles[] = {-1.3f, 1.3f, -3, 3};
// A narrower fan than the pellets have, in even steps of 0.6 degrees, with the middle shot
// straight ahead.
constexpr float kRotaryAngles[] = {-1.2f, -0.6f, 0, 0.6f, 1.2f};
/// How far a fanned shot starts to the side of the muzzle, for each degree.
constexpr float kFanOffset = 0.12f;

/// Every barrel turns about the mount, so those of one gun stay together.
gunScript& AddBarrel(GunManager& manager, GunRotationMode rotationMode) {
    auto& barrel = manager.Object().AddChild("Barrel").Add<gunScript>();
    barrel.gun_Manager = manager;
    barrel.rotationMode = rotationMode;
    return barrel;
}

void AddFan(gunScript& barrel, std::span<const float> angles) {
    for (const float angle : angles) {
        SceneObject& locator = pieces::Point(*barrel._gunsObj.spawnLocator, "Fan", kRight * angle * kFanOffset);
        barrel._gunsObj.shotgunLocator.emplace_back(locator.SetLocalRotation(AngleAxis(angle, kUp)));
    }
}

// Fills just one of the barrel's two animator fields. A rotary gun loops its spin for as long as
// isStart is true; any other plays one recoil for each trigger and falls back to rest.
void Animate(gunScript& barrel, MeshRenderer& model, Bore bore) {
    auto& animator = model.Object().Add<Animator>();
    animator.Rest("rest");
    if (bore == Bore::Rotary) {
        animator.Loop("spin");
        animator.GoTo("spin").When("isStart", true);
        animator.GoTo("rest").When("isStart", false);
        barrel.gunFireAnimator = animator;
    } else {
        animator.Once("recoil").Then("rest");
        // Over(0) leaves out the blend, so the kick starts with the shot.
        animator.GoTo("recoil").OnTrigger("recoil_trigger").Over(0);
        barrel.recoilAnimator = animator;
    }
}

// The spawn point is a new child of the barrel, placed where the model's muzzle node is, so it
// turns with the barrel but does not follow the node itself. The flare shares it, and all barrels
// of a gun share the one "Eject" node.
void SetLocators(gunScript& barrel, MeshRenderer& model, const std::string& muzzle) {
    GunObjects& locators = barrel._gunsObj;
    locators.spawnLocator = pieces::Point(barrel.Object(), muzzle, model.Node(muzzle).LocalPosition());
    locators.spawnLocatorMuzzleFlare = locators.spawnLocator;
    locators.shellLocator = model.Node("Eject");
}

// The first barrel carries the model and its animator; the others are bare pivots with locators of
// their own. For RocketQuad the first takes "Muzzle1" and the loop adds "Muzzle2" to "Muzzle4".
void BuildGun(SceneObject& root, const Gun& gun) {
    auto& manager = root.Add<GunManager>();
    gunScript& first = AddBarrel(manager, gun.rotationMode);
    MeshRenderer& model = pieces::Mesh(first.Object(), gun.model);
    Animate(first, model, gun.bore);
    SetLocators(first, model, gun.barrels == 1 ? "Muzzle" : "Muzzle1");
    for (int number = 2; number <= gun.barrels; ++number) {
        gunScript& barrel = AddBarrel(manager, gun.rotationMode);
        // Sharing the animator lets a shot from any barrel kick the one model. Rotary guns fill
        // gunFireAnimator instead, but in the table they have a single barrel and never enter this
        // loop.
        barrel.recoilAnimator = first.recoilAnimator;
        SetLocators(barrel, model, fmt::format("Muzzle{}", number));
    }

    // Must come after SetLocators, which creates the locator that the fan hangs from.
    if (gun.bore == Bore::Scattering) AddFan(first, kPelletAngles);
    if (gun.bore == Bore::Rotary) AddFan(first, kRotaryAngles);
    // A model has both grips or neither: GripL alone is tested, and then both are read.
    if (model.HasNode("GripL")) {
        manager.LeftHendIKPos = model.Node("GripL");
        manager.RightHandIKPos = model.Node("GripR");
    }
}

/// A thrower's hand: nothing shows until the bomb leaves it.
void BuildThrowingHand(SceneObject& root) {
    // There is no model, animator, flare or shell locator here; the bomb starts from the barrel
    // object itself.
    gunScript& barrel = AddBarrel(root.Add<GunManager>(), RotatePlayer);
    barrel._gunsObj.spawnLocator = barrel.Object();
}

} // namespace

// The builders hold references into kGuns, which lasts for the whole run. The hand has no row, as
// it has no model to name.
void AddGunTemplates(TemplateLibrary& library) {
    for (const Gun& gun : kGuns) {
        library.Add(std::string("Guns/") + gun.name, [&gun](SceneObject& root) { BuildGun(root, gun); });
    }
    library.Add("Guns/Hand", BuildThrowingHand);
}

} // namespace TavroZumbit
