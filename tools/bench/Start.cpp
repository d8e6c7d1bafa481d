// From the start of a process to its first picture.

#include <cstdio>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Bench.h"
#include "platform/audio/AudioOutput.h"
#include "playtest/Driver.h"

namespace bench {

using namespace platform;

namespace {

/// Starts this program again, and stops the clock when it says that its picture is finished.
void TimeStart(Timings& starts) {
    int ends[2];
    if (pipe(ends) != 0) Fail("cannot open a pipe");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // The child's standard output becomes the writing end of the pipe, so what it prints arrives
    // at ends[0].
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
    const char* arguments[] = {"/proc/self/exe", kFirstPictureOption, nullptr};

    starts.Start();
    pid_t child = 0;
    const int error = posix_spawn(&child, arguments[0], &streams, nullptr, const_cast<char**>(arguments), environ);
    // The parent has to give up its own writing end. Otherwise a child that dies without a word
    // would leave the read below waiting forever instead of returning 0.
    close(ends[1]);
    char word = 0;
    // The first byte of "shown" is enough to stop the clock.
    const bool shown = error == 0 && read(ends[0], &word, 1) == 1;
    starts.Stop();

    // Waiting after the clock has stopped keeps the child's shutdown out of the time, and the next
    // start does not overlap this one.
    if (error == 0) waitpid(child, nullptr, 0);
    close(ends[0]);
    posix_spawn_file_actions_destroy(&streams);
    if (!shown) Fail("the game did not show a first picture");
}

} // namespace

void ShowFirstPicture() {
    playtest::Driver driver({});
    // The driver opens its window on this call, so it has to come before the step that is to be
    // drawn.
    Display& display = driver.GetDisplay();
    if (auto output = AudioOutput::OpenDevice()) Engine::Current().Provide(std::move(output));
    display.drawsEveryFrame = true;
    driver.Step();
    display.Finish();
    std::puts("shown");
    // Output to a pipe is buffered, so without the flush the word would leave at exit and the time
    // would include the shutdown.
    std::fflush(stdout);
}

void MeasureStart(Report& report) {
    constexpr int kStarts = 3;
    Timings starts;
    for (int start = 0; start < kStarts; ++start) TimeStart(starts);
    report.Add("first_frame_ms", starts.Median());
}

} // namespace bench
