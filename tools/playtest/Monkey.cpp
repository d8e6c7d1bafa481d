#include "playtest/Monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/level/GamePlayManager.h"
#include "foundation/StaticData.h"
#include "platform/input/Input.h"
#include "platform/ui/ImmediateGui.h"
#include "playtest/Driver.h"
#include "playtest/Screen.h"

namespace playtest {

using namespace TavroZumbit;

namespace {

constexpr const MyPlayerData& saved = StaticData::playerData;

/// All that tells one situation of the game from another. What moves by itself for ever, such as a glow, a cloud or
/// the debug overlay's figures, is no part of it; nor is steering from side to side, which ends no level.
std::vector<std::string> Situation() {
    std::vector<std::string> signs = VisibleTexts();
    for (const ImmediateGui::Entry& label : Use<ImmediateGui>().Shown()) std::erase(signs, label.text);
    for (const Tappable& tappable : Tappables()) signs.push_back(tappable.name);
    if (const auto& level = GamePlayManager::instance)
        signs.push_back(fmt::format("z {:.0f}", level->Root().Position().z));
    return signs;
}

} // namespace

Monkey::Monkey(Driver& driver, uint64_t seed)
    : driver(driver), whim(~seed), levelNumber(saved.LevelNumber), changeTime(driver.Seconds()) {
    driver.longestLockSeconds = kPatienceSeconds;
}

void Monkey::Play(double seconds) {
    for (const double end = driver.Seconds() + seconds; driver.Seconds() < end; ++actions) {
        Act();
        CheckSavedGame();
        Rest();
        CheckForChange();
    }
}

void Monkey::Act() {
    const int percent = whim.Int(0, 100);
    if (percent < 62) return TapButton();
    if (percent < 72) return TapAt(Anywhere());
    if (percent < 79) return driver.Back();
    if (percent < 81) return MinimiseAndRestore();
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    driver.Drag(from, to, whim.Float(0, 0.8f));
}

void Monkey::TapButton() {
    std::vector<Tappable> buttons = Tappables();
    // A level takes a minute, so he would see little of the menus if he left them at every chance.
    if (!GamePlayManager::instance && whim.Int(0, 6) > 0) {
        std::erase_if(buttons, [](const Tappable& button) { return button.name == "Battle"; });
    }
    if (buttons.empty()) return TapAt(Anywhere());
    const Vec2 place = buttons[whim.Int(0, int(buttons.size()))].place;
    do {
        TapAt(place);
    } while (whim.Int(0, 5) == 0);
}

/// Some of his taps begin and end within one frame.
void Monkey::TapAt(Vec2 place) {
    driver.Press(place);
    for (int frames = whim.Int(0, 6); frames > 0; --frames) driver.Step();
    driver.Release();
    driver.Step();
}

void Monkey::MinimiseAndRestore() {
    Engine::Current().NotifyPause(true);
    driver.Wait(whim.Float(0, 0.5f));
    Engine::Current().NotifyPause(false);
    driver.Step();
}

/// Mostly too briefly for an animation to end, and now and then long enough for an ad's countdown.
void Monkey::Rest() {
    const int percent = whim.Int(0, 100);
    driver.Wait(whim.Float(0, percent < 60 ? 0.1f : percent < 98 ? 0.6f : 7));
}

Vec2 Monkey::Anywhere() {
    return {whim.Float(0, kReferenceScreen.x), whim.Float(0, kReferenceScreen.y)};
}

void Monkey::CheckSavedGame() {
    if (saved.TotalCoins < 0) throw StepFailed(fmt::format("the coins went down to {}", saved.TotalCoins.Get()));
    for (const UpgradeData& controller : saved.AllProgressData.Get()) {
        if (controller.TotalCard < 0) throw StepFailed(fmt::format("the cards went down to {}", controller.TotalCard));
    }
    const int before = std::exchange(levelNumber, saved.LevelNumber);
    if (levelNumber < before) throw StepFailed(fmt::format("the level number went from {} to {}", before, levelNumber));
}

void Monkey::CheckForChange() {
    // An ad stops game time. One that comes and goes over a dead screen must not pass for a change.
    if (GameClock().scale > 0) {
        const std::vector<std::string> before = std::exchange(situation, Situation());
        if (situation != before) changeTime = driver.Seconds();
    }
    if (driver.Seconds() - changeTime > kPatienceSeconds) {
        throw Stuck(fmt::format("nothing has changed for {} s: {}", kPatienceSeconds, situation));
    }
}

} // namespace playtest
