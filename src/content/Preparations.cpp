/*
 * Collects the loading work for a fight as a list of actions that the caller runs in order. The
 * sprite, tile and sound steps go in front of the model steps, and the letters follow. The last
 * step sets a flag in Preloads, after all the requests have been made.
 */
#include "content/Preparations.h"

#include "content/kit/Kit.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Paths.h"
#include "platform/paint/Painter.h"
#include "platform/paint/Preloads.h"
#include "platform/render/Model.h"
#include "platform/scene/Engine.h"

namespace TavroZumbit {
namespace {

constexpr size_t kLettersPerStep = 16;

/// Trails and beams repeat their sprites.
void PreloadTiles() {
    for (const std::string& name : AssetNames("sprites/fx", ".svg")) Use<Preloads>().tiles.insert("fx/" + name);
}

void AddLetterSteps(std::vector<Action>& steps) {
    std::string letters;
    for (char letter = '!'; letter <= '~'; ++letter) {
        letters += letter;
        // The 94 characters from ! to ~ make five steps of 16 and a last one of 14, which the test
        // for ~ lets through although it is short.
        if (letters.size() < kLettersPerStep && letter != '~') continue;
        steps.emplace_back(
            [some = std::exchange(letters, {})] { kit::Outlined().Preload(some, kLargestWorldFontSize); });
    }
}

} // namespace

void PreloadSprites() {
    for (const std::string& name : AssetNames("sprites", ".svg")) Sprite{name}.Preload();
}

std::vector<Action> FightPreparations() {
    std::vector<Action> steps = ModelLibrary::Preparations();
    // The sprites are asked for again, in case the window has grown.
    steps.insert(steps.begin(), {PreloadSprites, PreloadTiles, AudioClip::PreloadAll});
    AddLetterSteps(steps);
    steps.emplace_back([] { Use<Preloads>().awaitsSprites = true; });
    return steps;
}

} // namespace TavroZumbit
