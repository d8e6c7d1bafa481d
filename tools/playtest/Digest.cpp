/*
 * Folds the clock, a roll of the dice and the scene tree, parents before their children, into one
 * 64-bit number. The order of the bytes counts, so reordering siblings changes the digest as well.
 */
#include "playtest/Digest.h"

#include <climits>

#include <fmt/format.h>

#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace playtest {

using namespace platform;

namespace {

/// 64-bit FNV-1a.
class Hash {
public:
    void AddText(std::string_view bytes) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits.
        for (const char byte : bytes) value = (value ^ uint8_t(byte)) * 0x100000001B3;
    }

    /// For values without padding.
    template <class... T>
    void Add(const T&... values) {
        (AddText({reinterpret_cast<const char*>(&values), sizeof values}), ...);
    }

    uint64_t value = 0xCBF29CE484222325;
};

void AddObject(Hash& hash, const SceneObject& object) {
    hash.AddText(object.name);
    hash.Add(object.IsActiveSelf(), object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    if (const auto* label = object.Find<Lettering>()) hash.AddText(label->text);
    if (const auto* image = object.Find<Image>()) hash.Add(image->fillAmount, image->color);
    // The count separates trees that list the same objects: A holding B differs from A followed by
    // its sibling B.
    hash.Add(object.Children().size());
    for (const SceneObject* child : object.Children()) AddObject(hash, *child);
}

} // namespace

std::string Digest() {
    Hash hash;
    // The roll comes from a copy of the dice, so taking a digest does not change the run.
    hash.Add(GameClock().frame, GameClock().physicsStep, Random(Dice()).Int(0, INT_MAX));
    for (const SceneObject* root : Use<World>().Roots()) AddObject(hash, *root);
    return fmt::format("{:016x}", hash.value);
}

} // namespace playtest
