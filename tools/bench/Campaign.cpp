// The whole game with its sound, played by the bot. To draw all of its twenty minutes would take too long, so frames
// are drawn at intervals. The run is the same whichever are.

#include <map>
#include <numeric>

#include "Bench.h"
#include "battle/level/GamePlayManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/Scenes.h"
#include "playtest/Driver.h"
#include "playtest/Memory.h"
#include "playtest/bot/Bot.h"

namespace bench {

using namespace TavroZumbit;
using playtest::Driver;

namespace {

Display& AddPictureAndSound(Driver& driver) {
    Engine::Current().Provide(AudioOutput::OpenLoopback());
    return driver.GetDisplay();
}

/// The number of the level that is loaded; 0 outside of one.
int LoadedLevel() {
    return GamePlayManager::instance ? GamePlayManager::instance->LevelData->LevelIndex : 0;
}

bool IsFighting() {
    return GamePlayManager::instance && GamePlayManager::instance->IsPlaying();
}

/// Plays the campaign through. Returns the busiest level: the one whose fight shows the most triangles on average.
int Survey(Report& report) {
    constexpr int kFramesPerPicture = 100;
    Driver driver({});
    Engine& engine = Engine::Current();
    Display& display = AddPictureAndSound(driver);

    Timings builds;
    Scene scene;
    std::map<int, std::vector<double>> triangles;
    engine.On(Phase::Input, [&] {
        scene = Use<Scenes>().Active();
        display.drawsEveryFrame = engine.clock.frame % kFramesPerPicture == 0;
        builds.Start();
    });
    engine.On(Phase::Audio, [&] {
        if (LoadedLevel() != 0 && scene != Use<Scenes>().Active()) builds.Stop();
    });
    engine.On(Phase::Commit, [&] {
        if (!display.drawsEveryFrame) return;
        display.Finish();
        if (IsFighting()) triangles[LoadedLevel()].push_back(double(display.TrianglesDrawn()));
    });
    if (!playtest::Bot(driver, {}).PlayCampaign().back().last.won) Fail("the bot did not complete the campaign");

    report.Add("peak_rss_mb", playtest::PeakResidentMegabytes());
    report.Add("level_build_ms", builds.Percentile(100));
    const auto mean = [](const auto& level) {
        return std::reduce(level.second.begin(), level.second.end()) / double(level.second.size());
    };
    return std::ranges::max_element(triangles, {}, mean)->first;
}

/// Plays up to that level, so that the heroes are as strong as they would be, and times its fight.
void TimeLevel(Report& report, int number) {
    /// Shares no factor with the six frames in which the physics steps repeat. It gives some three hundred pictures.
    constexpr int kFramesPerPicture = 11;
    Driver driver({});
    Engine& engine = Engine::Current();
    Display& display = AddPictureAndSound(driver);

    Timings frames;
    engine.On(Phase::Input, [&] {
        display.drawsEveryFrame = LoadedLevel() == number && engine.clock.frame % kFramesPerPicture == 0;
        frames.Start();
    });
    engine.On(Phase::Commit, [&] {
        if (!display.drawsEveryFrame) return;
        display.Finish();
        if (IsFighting()) frames.Stop();
    });
    for (playtest::Bot bot(driver, {}); LoadedLevel() != number;) bot.PlayLevel(true);

    report.Add("busiest_level", number);
    report.Add("level_frame_ms_p50", frames.Median());
    report.Add("level_frame_ms_p99", frames.Percentile(99));
}

} // namespace

void MeasureCampaign(Report& report) {
    TimeLevel(report, Survey(report));
}

} // namespace bench
