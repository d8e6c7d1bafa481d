// What the robots fire and throw. All of it trails red, and is large and slow enough to be seen coming.

#include "content/battle/Pieces.h"
#include "content/effects/Particles.h"
#include "content/weapons/ShotPieces.h"
#include "content/weapons/WeaponContent.h"

namespace TavroZumbit {
namespace {

using namespace particles;

// Shared by everything here that flies. The heroes' shots use AllLayers::Bullate instead, which
// lets collisions tell the two sides apart.
constexpr AllLayers kLayer = AllLayers::EnemyBullate;

void AddModel(SceneObject& root, const std::string& model, float scale) {
    pieces::Mesh(root, model).Object().SetLocalScale(scale);
}

// The cork and the cannonball are plain FlyingShots without a fuse, whereas the bomb and the
// mortar rocket use LaunchedShot and get one.
void BuildCork(SceneObject& root) {
    shots::FlyingShot(root, kLayer, 0.5f);
    AddModel(root, "shot_cork", 1.6f);
    // The tracer lives 0.22 seconds, about three times the 0.07 of a first-tier Pistol, which is
    // much of what makes a cork easy to spot.
    shots::AddTracer(root, kRed, 1.1f, 0.22f);
}

void BuildCorkFlash(SceneObject& root) {
    AddOneShot(root, {Smoke(kMist, 3, 2.6f), Flash(kRed, 2.6f)});
    pieces::Sound(root, "shot_cork", 0.5f);
}

void BuildCorkImpact(SceneObject& root) {
    const ParticleSettings flash = Flash(kRed, 4.4f);
    AddOneShot(root, {flash, Heart(flash), Stars(kRed, 3, 3.5f)});
    pieces::Sound(root, "hit_soft", 0.5f);
}

// The cork's recipe on a larger scale: the hit radius goes from 0.5 to 0.9 and the tracer's width
// from 1.1 to 1.8.
void BuildCannonball(SceneObject& root) {
    shots::FlyingShot(root, kLayer, 0.9f);
    AddModel(root, "shot_cannonball", 1.5f);
    shots::AddTracer(root, kRed, 1.8f, 0.26f);
}

void BuildCannonFlash(SceneObject& root) {
    AddOneShot(root, {Smoke(kMist, 5, 5), Flash(kOrange, 5.5f), Sparks(kOrange, 5, 6, Emitter::Cone(35))});
    pieces::Sound(root, "shot_cannon", 0.5f);
}

void BuildCannonImpact(SceneObject& root) {
    AddOneShot(root, {ShockWave(kRed, 8), Smoke(kSoot, 3, 4), Flash(kRed, 5), Stars(kGold, 5, 4.5f)});
    pieces::Sound(root, "punch", 0.6f);
}

// The throwing sound is on the bomb itself, since no flash is registered for a bomb that could
// carry it. Besides its tracer it draws a wake of fuse sparks.
void BuildBomb(SceneObject& root) {
    shots::LaunchedShot(root, kLayer, 0.7f);
    AddModel(root, "shot_bomb", 1.4f);
    shots::AddTracer(root, kRed, 0.8f, 0.22f);
    // The name must match the one registered for BuildFuseWake below.
    shots::AddWake(root, {"Wakes/Fuse"});
    pieces::Sound(root, "throw", 0.6f);
}

// The stars are asked for with a count of 0, because Stream supplies them at 22 a second. It is
// added with Add, not AddOneShot: the wake has to run on until its shot ends it.
void BuildFuseWake(SceneObject& root) {
    ParticleSettings sparks = Stream(Stars(kGold, 0, 1.5f), 22);
    sparks.sprite = {"fx/twinkle"};
    Add(root, {sparks});
}

void BuildMortarRocket(SceneObject& root) {
    shots::LaunchedShot(root, kLayer, 0.7f);
    // The mesh is added directly instead of through AddModel because its renderer is needed for
    // the recolouring. The model is the one the heroes' rockets use, so the red tint is what sets
    // it apart.
    MeshRenderer& model = pieces::Mesh(root, "shot_rocket");
    model.materials.front().color = Rgb(0xFF6A60);
    shots::AddWake(root, {"Wakes/Mortar"});
    pieces::Sound(root, "shot_cannon", 0.5f);
}

void BuildMortarWake(SceneObject& root) {
    Add(root, {shots::Exhaust(kRed, kSoot, 1.6f)});
}

/// Small, since it goes off on top of the heroes.
void BuildBlast(SceneObject& root) {
    AddOneShot(root, {ShockWave(kRed, 9), Fireball(kRed, 5, 5), Flash(kOrange, 5), Sparks(kOrange, 6, 5)});
    pieces::Sound(root, "explosion", 0.5f);
}

} // namespace

// These names are lookup keys and, unlike the heroes' shots, carry no tier number. The cannon's
// flash is filed under "Cannon", but its shot and impact under "Cannonball", so a change of name
// must keep the two apart.
void AddEnemyShotTemplates(TemplateLibrary& library) {
    library.Add("Shots/Cork", BuildCork);
    library.Add("Flashes/Cork", BuildCorkFlash);
    library.Add("Impacts/Cork", BuildCorkImpact);
    library.Add("Shots/Cannonball", BuildCannonball);
    library.Add("Flashes/Cannon", BuildCannonFlash);
    library.Add("Impacts/Cannonball", BuildCannonImpact);
    library.Add("Shots/Bomb", BuildBomb);
    library.Add("Wakes/Fuse", BuildFuseWake);
    library.Add("Shots/Mortar", BuildMortarRocket);
    library.Add("Wakes/Mortar", BuildMortarWake);
    library.Add("Impacts/Bomb", BuildBlast);
}

} // namespace TavroZumbit
