// Gates, pick-ups, the prizes on obstacles, and the tokens that say what they give.

#include "battle/boosters/BoosterController.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/boosters/GunFireColorChangerMaster.h"
#include "battle/level/GamePlayManager.h"
#include "content/battle/BattleContent.h"
#include "content/battle/Entrance.h"
#include "content/battle/Pieces.h"
#include "content/kit/Kit.h"
#include "platform/effects/ParticleSystem.h"

namespace TavroZumbit {
namespace {

/// The stem of each booster type's token and icon, in the order of BoosterType.
constexpr const char* kKinds[] = {"health", "repair", "damage", "rate", "speed", "bullets", "range"};

constexpr float kTokenSpinSeconds = 2.6f;
constexpr float kTokenHeight = 1.45f;
constexpr float kPassedDistance = 3;
constexpr float kFoldSeconds = 0.22f;
/// Where roaming heroes would be hidden by a booster's label. It is gone within the clearance, and whole at twice that.
const Vec3 kBehindLabel{0, 0, 5};
constexpr float kLabelClearance = 3.5f;

/// Shows the icon of whatever type its booster has been given.
class TypeIcon final : public Component {
public:
    explicit TypeIcon(Ref<BoosterController> booster) : booster(booster) {}

private:
    void OnFirstFrame() override {
        const char* kind = kKinds[int(booster->boosterData.BoosterType)];
        Object().Get<SpriteRenderer>().sprite = {std::string("icons/booster_") + kind};
    }

    Ref<BoosterController> booster;
};

/// Ticks whenever a shot has changed its booster's value.
class ValueTicker final : public Component {
    float Value() const { return Object().Get<BoosterController>().boosterData.BoosterValue; }
    void OnFirstFrame() override { heard = Value(); }
    void OnFrame() override {
        if (const float value = Value(); std::exchange(heard, value) != value) pieces::Ring("gate_tick", 0.5f);
    }

    float heard = 0;
};

/// Has what is seen of a booster fold away once the heroes are past it, where it would stand between them and
/// the camera. Roaming heroes may come back for it, so then only its label gives way.
class GivingWay final : public Component {
    void OnFrame() override {
        const GamePlayManager& level = *GamePlayManager::instance;
        const Vec3 toHeroes = level.Root().Position() - Object().Position();
        if (level.IsJoystickSegment()) {
            const float distance = glm::distance(toHeroes, kBehindLabel);
            Object().Get<BoosterController>().Boostertext->color.a = Clamp01(distance / kLabelClearance - 1);
        } else if (toHeroes.z > kPassedDistance || IsPassedOver()) {
            for (const auto& part : Object().Children()) tween::Scale(*part, 0.0f, kFoldSeconds).Ease(Ease::InSine);
            SetEnabled(false);
        }
    }

    /// Another gate of its row has been taken.
    bool IsPassedOver() const {
        const auto* group = Object().Parent()->Find<BoosterManager>();
        return group && group->isTrigger;
    }
};

/// Leaves shards behind a gate that is taken.
class Shattering final : public Component {
    void OnAfterFrame() override {
        const auto& gate = Object().Get<BoosterController>();
        if (!gate.isTrigger) return;
        const Template shards{gate.boosterData.BoosterValue < 0 ? "Effects/BadGateShards" : "Effects/GoodGateShards"};
        shards.Instantiate(gate.BgspriteRenderer->Object().Position(), {});
    }
};

BoosterController& AddBooster(SceneObject& root, Vec3 labelPosition, float labelHeight) {
    auto& booster = root.Add<BoosterController>();
    booster.ImageColorPlus = Rgb(0x35D07F);
    booster.ImageColorMinus = Rgb(0xF0453A);
    booster.TextPlusMaterial = kit::Outlined(Rgb(0x0B5A35));
    booster.TextMinusMaterial = kit::Outlined(Rgb(0x7A1410));
    booster.Boostertext = pieces::Label(root, labelPosition, labelHeight);
    booster.Boostertext->lineSpacing = 0.85f;
    root.Add<GivingWay>();
    return booster;
}

void BuildGate(SceneObject& root) {
    BoosterController& gate = AddBooster(root, {0, 3, -1}, 2.9f);
    gate.ModelMeshRenderer = pieces::Mesh(root, "gate_frame");
    gate.BgspriteRenderer = pieces::Picture(root, "fx/gate_plate", kUp * 2.7f, 0);
    gate.BgspriteRenderer->size = {6.8f, 5.4f};
    pieces::Picture(root, {}, {0, 7, -1.1f}, 2.8f).Object().Add<TypeIcon>(gate);
    root.Add<Shattering>();
}

void AddSparkles(BoosterController& booster) {
    const Gradient colors = Gradient::Fading({kWhite, kWhite});
    SceneObject& object = pieces::Point(booster.Object(), "Sparkles", kUp);
    booster.ParticleSystem = object.Add<ParticleSystem>(ParticleSettings{.sprite = {"fx/twinkle"},
                                                                         .rate = 7,
                                                                         .looping = true,
                                                                         .followsObject = true,
                                                                         .from = Emitter::Ring(1.9f, 90),
                                                                         .lifetime = {0.8f, 1.3f},
                                                                         .speed = {2, 3.5f},
                                                                         .size = {0.7f, 1.2f},
                                                                         .colorOverLife = colors});
    object.Add<GunFireColorChangerMaster>().colorChangeList = {{"Sparkles", {booster.ParticleSystem}, colors}};
}

void BuildPickUp(SceneObject& root) {
    BoosterController& pickUp = AddBooster(root, {0, 6.9f, 0}, 2.3f);
    pickUp.ModelMeshRenderer = pieces::Mesh(root, "pickup_stand");
    pickUp.BgspriteRenderer = pieces::Picture(root, "ui/glow", {0, 2.7f, 1.4f}, 5.5f);
    pickUp.boxCollider = pieces::StandingTrigger(root, AllLayers::BoosterTriggrable, {4.4f, 6, 2});
    AddSparkles(pickUp);
    root.Add<ValueTicker>();
}

/// Its origin is on top of the obstacle that carries it.
void BuildPrize(SceneObject& root) {
    AddSparkles(AddBooster(root, {0, 6.3f, 0}, 2.1f));
}

void BuildGroup(SceneObject& root) {
    auto& group = root.Add<BoosterManager>();
    group.boxCollider = pieces::StandingTrigger(root, AllLayers::BoosterTriggrable, {});
    root.Add<Entrance>([&group] { return group.boosterParentData->spawnType; });
}

void BuildToken(SceneObject& root, const std::string& kind) {
    SceneObject& token = pieces::Mesh(root, "token_" + kind).Object().SetLocalPosition(kUp * kTokenHeight);
    token.SetLocalScale(1.35f);
    tween::Spin(token, kUp, 360, kTokenSpinSeconds).Ease(Ease::InOutSine).Loops(Tween::kForever);
}

} // namespace

void AddBoosterTemplates(TemplateLibrary& library) {
    library.Add("Boosters/Group", BuildGroup);
    library.Add("Boosters/Gate", BuildGate);
    library.Add("Boosters/PickUp", BuildPickUp);
    library.Add("Boosters/Prize", BuildPrize);
    for (const std::string kind : kKinds) {
        library.Add("Tokens/" + kind, [kind](SceneObject& root) { BuildToken(root, kind); });
    }
}

} // namespace TavroZumbit
