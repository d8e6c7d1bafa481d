/*
 * Plays sounds through a loopback output and measures the level that comes out, besides counting
 * voices and reading broken files. AddSource gives a silent source to set up, and Fire one that
 * starts by being enabled. Listen and ListenSettled then move time forward and return the level,
 * which is held against kSilence and kAudible.
 */
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Wav.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "support/Fails.h"
#include "support/Listen.h"
#include "support/TemporaryFolder.h"

using namespace platform;
using namespace testing;

namespace {

constexpr const char* kHum = "laser_loop";

AudioSource& AddSource(const char* clip = kHum) {
    auto& source = SceneObject::Create("Source").Add<AudioSource>();
    source.clip = AudioClip(clip);
    return source;
}

AudioSource& Fire(const char* clip, bool loop = false) {
    AudioSource& shot = AddSource(clip);
    // Disabled while it is being set up, so that enabling it starts the sound with all of these
    // settings in place.
    shot.SetEnabled(false);
    shot.playOnEnable = true;
    shot.loop = loop;
    shot.pitchSpread = 0.06f;
    shot.SetEnabled(true);
    return shot;
}

struct Audio : Test {
    Audio() { engine.Provide(AudioOutput::OpenLoopback()); }

    Engine engine;
};

} // namespace

TEST(AudioTiming, IsTheSameWithOrWithoutADevice) {
    for (const bool hasDevice : {false, true}) {
        Engine engine;
        if (hasDevice) engine.Provide(AudioOutput::OpenLoopback());
        // Game time stands still, so the sound has to follow unscaled time to finish at all.
        engine.clock.scale = 0;
        AudioSource& source = AddSource();
        source.pitch = 2;
        source.PlayDelayed(0.5f);
        ASSERT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
        // Pitch 2 halves the playing time but not the delay. Three frames of error are allowed.
        EXPECT_NEAR(GameClock().unscaledNow, 0.5 + source.clip.Length() / 2, 3 * kFrameSeconds);
    }
}

TEST_F(Audio, FollowsItsSourceAndTheListener) {
    AudioSource& source = AddSource();
    source.loop = true;
    source.PlayDelayed(0.5f);
    // After 0.4 seconds the delay of 0.5 has not yet passed.
    EXPECT_LT(Listen(0.4f), kSilence);
    // Listening for a whole round covers the same sound each time, so levels can be compared
    // wherever the loop stands.
    const float round = source.clip.Length();
    const float full = ListenSettled(round);
    EXPECT_GT(full, kAudible);

    source.volume = 0.5f;
    EXPECT_NEAR(ListenSettled(round) / full, 0.5f, 0.02f);
    SetListenerVolume(0);
    EXPECT_LT(ListenSettled(), kSilence);
    source.ignoreListenerVolume = true;
    EXPECT_GT(ListenSettled(), kAudible);
    source.mute = true;
    EXPECT_LT(ListenSettled(), kSilence);
}

TEST_F(Audio, HoldsItsPlaceWhilePausedOrInTheBackground) {
    AudioSource& source = AddSource();
    const std::function<void(bool)> ways[] = {[&](bool paused) { paused ? source.Pause() : source.Resume(); },
                                              [&](bool paused) { engine.NotifyPause(paused); }};
    for (const auto& pause : ways) {
        source.Play();
        Listen(0.2f);
        pause(true);
        // The silence lasts as long as the clip, so a sound that ran on unheard would have nothing
        // left to play afterwards.
        EXPECT_LT(ListenSettled(source.clip.Length()), kSilence);
        pause(false);
        EXPECT_GT(ListenSettled(), kAudible);
        source.Stop();
        EXPECT_LT(ListenSettled(), kSilence);
    }
}

TEST_F(Audio, AShotRingsOutAfterItsObjectButALoopDoesNot) {
    // A loop has no end of its own and must stop with its object, while a single shot may finish.
    Fire(kHum, true).Object().Destroy();
    EXPECT_LT(ListenSettled(), kSilence);
    Fire(kHum).Object().Destroy();
    EXPECT_GT(ListenSettled(), kAudible);
    Listen(3);
    // A finished voice has to be given back, not just fall silent.
    EXPECT_EQ(Use<AudioMixer>().VoiceCount(), 0u);
}

TEST_F(Audio, ABarrageIsThinnedOutAndSparesTheMusicAndTheDice) {
    AudioSource& music = AddSource("music_menu");
    // The music is made very quiet, so thinning out voices by loudness alone would drop it first.
    music.volume = 0.01f;
    music.Play();
    // A copy of the dice from before the shots. If their pitch spread drew from the shared dice,
    // the next numbers compared at the end would differ.
    Random untouched = Dice();

    for (int i = 0; i < 10; ++i) Fire(kHum);
    // Ten equal shots at the same moment make a single voice, next to the music's.
    EXPECT_EQ(Use<AudioMixer>().VoiceCount(), 2u);

    for (int frame = 0; frame < 120; ++frame) {
        // Three shots a frame for 120 frames make 360, and their objects go at once, so only
        // ringing voices are left to count.
        for (const char* clip : {kHum, "flame_loop", "explosion_big"}) Fire(clip).Object().Destroy();
        Listen(kFrameSeconds);
    }
    // The one on top of the limit is the music, which does not count as incidental.
    EXPECT_EQ(Use<AudioMixer>().VoiceCount(), AudioMixer::kMostIncidentalVoices + 1);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Dice().Int(0, 1 << 30), untouched.Int(0, 1 << 30));
}

TEST_F(Audio, ABadFileIsNamed) {
    EXPECT_THAT([] { AudioClip("kazoo"); }, FailsWith("sounds/kazoo.wav"));

    const TemporaryFolder folder;
    const std::string good = ReadFile(AudioClip(kHum).Path());
    std::string eightBit = good;
    // The bit depth follows the chunk's name and size, 8 bytes, and 14 bytes of format, channels,
    // rates and block size.
    eightBit[good.find("fmt ") + 22] = 8;
    const std::pair<std::string, const char*> cases[] = {{"", "cut short"},
                                                         {good.substr(0, 100), "cut short"},
                                                         {"This is no sound at all.", "not a WAV"},
                                                         {eightBit, "16-bit"}};
    for (const auto& [bytes, problem] : cases) {
        const std::string path = folder.Write("bad.wav", bytes);
        // The message must give both the path and the problem, so that a bad file can be found.
        EXPECT_THAT([&] { ReadWavFormat(path); }, AllOf(FailsWith(path), FailsWith(problem)));
    }
}
