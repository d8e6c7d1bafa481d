/*
 * Runs short text scripts against a small menu and checks what they print, how they fail and what
 * digest they leave. BuildMenu stands in for the game's own start, and Play hands the steps to
 * PlayScript and returns its output. Menu and clock belong to the driver, so several Play calls on
 * one driver continue the same session. The digest test makes a new driver for each run instead,
 * so that its runs differ by nothing but seed and steps.
 */
#include <sstream>

#include "platform/ui/UiEventSystem.h"
#include "playtest/Digest.h"
#include "playtest/Driver.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"
#include "support/Near.h"
#include "support/TemporaryFolder.h"
#include "support/Touch.h"

namespace playtest {
namespace {

using namespace platform;
using namespace testing;

void AddButton(const Component& parent, const std::string& name, Vec2 position, platform::Action onClick) {
    SceneObject& object = AddBox(parent, position).Object();
    object.name = name;
    object.Add<Button>().onClick.Add(object, std::move(onClick));
}

/// "Roll" throws a die, "Open" covers the screen with a popup, and "Lock" locks input for good.
void BuildMenu(const TavroZumbit::GameOptions&) {
    Canvas& menu = NewCanvas();
    auto& events = menu.Object().Add<UiEventSystem>();
    auto& die = AddBox<Text>(menu, {0, 300});
    // The tags must not show up in the list of texts, which is expected to read "Not rolled".
    die.text = "<size=20>Not</size> rolled";
    AddBox<Text>(menu, {2000, 0}).text = "Off the screen";

    Canvas& popup = NewCanvas();
    popup.Object().name = "Popup";
    popup.SetEnabled(false);
    // A box as large as the screen lies over the menu, so taps meant for the buttons below end
    // here while the popup is enabled.
    AddBox(popup, {}, kReferenceScreen);
    AddButton(popup, "Close it", {0, -300}, [&popup] { popup.SetEnabled(false); });

    AddButton(menu, "Roll", {-300, 0}, [&die] { die.text = std::to_string(Dice().Int(0, 1000000)); });
    AddButton(menu, "Open", {}, [&popup] { popup.SetEnabled(true); });
    AddButton(menu, "Lock", {300, 0}, [&events] { events.SetEnabled(false); });
}

std::string Play(Driver& driver, const std::string& steps) {
    std::istringstream script(steps);
    std::ostringstream out;
    PlayScript(driver, script, "menu.txt", out);
    return out.str();
}

TEST(Script, TapsGoToWhateverIsOnTopAndOnlyThatIsListed) {
    Driver driver({}, BuildMenu);
    EXPECT_EQ(Play(driver, "# A comment\n\ntap Open\ntap Roll\ntexts\nbuttons\ntap Popup/Close it \nbuttons"),
              "texts: [\"Not rolled\"]\nbuttons: [\"Close it\"]\nbuttons: [\"Roll\", \"Open\", \"Lock\"]\n");
    // The popup is closed by now. The press slides 80 units across Roll, and it must still count
    // as a click.
    Play(driver, "drag 200 960 280 960 0.5");
    EXPECT_THAT(VisibleTexts(), ElementsAre(Ne("Not rolled")));
}

TEST(Script, ABadStepFailsWithItsLine) {
    Driver driver({}, BuildMenu);
    for (const char* step : {"tap Close it", "tap", "jump", "wait", "wait -1", "wait 1 more", "drag 1 2 3 4"}) {
        EXPECT_THAT([&] { Play(driver, std::string("back\n") + step); },
                    ThrowsMessage<StepFailed>(StartsWith("menu.txt:2: ")))
            << step;
    }
}

TEST(Script, InputThatStaysLockedIsStuck) {
    Driver driver({}, BuildMenu);
    EXPECT_EQ(Play(driver, "wait 100\ntap Lock\nwait 50\nbuttons"), "buttons: []\n");
    // Locked time adds up across calls: 50 seconds were still accepted above, and these 20 bring
    // it to 70. The 100 seconds before the lock did not count.
    EXPECT_THROW(Play(driver, "wait 20"), Stuck);
}

TEST(Script, TheDigestFollowsSeedAndInputButNotDrawing) {
    const TemporaryFolder shots;
    const auto digest = [&](uint64_t seed, const std::string& steps) {
        Driver driver({.game = {.seed = seed}, .shots = shots.Path()}, BuildMenu);
        Play(driver, steps);
        return Digest();
    };
    const std::string plain = digest(1, "tap Roll\nwait 1");
    // Taking a picture between the same steps must leave the digest as it was.
    EXPECT_EQ(digest(1, "tap Roll\nshot rolled\nwait 1"), plain);
    EXPECT_TRUE(std::filesystem::exists(shots.File("rolled.png")));
    EXPECT_NE(digest(2, "tap Roll\nwait 1"), plain);
    EXPECT_NE(digest(1, "tap Open\nwait 1"), plain);
}

} // namespace
} // namespace playtest
