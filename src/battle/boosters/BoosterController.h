#pragma once

#include <string_view>

#include "foundation/model/SpawnRecords.h"
#include "platform/paint/TextStyle.h"
#include "platform/tween/Tween.h"

namespace platform {
class BoxCollider;
class Renderer;
class SpriteRenderer;
class WorldText;
} // namespace platform

namespace TavroZumbit {

class GunFireColorChangerMaster;

/// One gate or pick-up: a value that is applied to the heroes once, and the label and tint that announce it.
class BoosterController final : public Component {
public:
    void UpdateBoosterUI();
    /// A shot's change to the value.
    void AddDamageValue(float value);
    /// Applies the value, unless its row has been taken already, and removes the booster.
    void ApplyBooster();

    Ref<SpriteRenderer> BgspriteRenderer;
    Ref<Renderer> ModelMeshRenderer; ///< Tinted together with the plate, and only if there is one.
    Ref<WorldText> Boostertext;
    BoosterData boosterData; ///< Its own copy.
    Ref<platform::ParticleSystem> ParticleSystem;
    bool isTrigger = false; ///< It has been applied.
    Ref<SceneObject> ModelObject;
    Vec3 NormalScale{1};
    Color ImageColorMinus = kWhite;
    Color ImageColorPlus = kWhite;
    TextStyle TextMinusMaterial;
    TextStyle TextPlusMaterial;
    Ref<BoxCollider> boxCollider; ///< Its own trigger volume, which is off for a static booster.

private:
    void OnFirstFrame() override;

    void ApplyEffect() const;

    Ref<GunFireColorChangerMaster> ParticleColorChange;
    std::string_view BoosterName; ///< The label's second line.
    Tween TextScaleAnim;
};

} // namespace TavroZumbit
