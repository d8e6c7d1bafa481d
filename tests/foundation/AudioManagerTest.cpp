/*
 * Plays music and effects through the audio manager into a loopback output and judges them by what
 * can be heard, together with the state of the sources. The fixture loads a scene with a small
 * table of clips, and the tests then let time pass by listening. Waits and fades follow the game's
 * clock, so the order and length of the listening steps decide what each check finds.
 */
#include <gmock/gmock.h>

#include "foundation/audio/AudioManager.h"
#include "support/GameRun.h"
#include "support/Listen.h"

using namespace TavroZumbit;
using namespace testing;

namespace {

constexpr float kMusicVolume = 0.8f;

struct AudioPlayer : Test {
    AudioPlayer() { Load(); }

    static void Load() {
        // The output is provided before the scene is loaded, and again on each load, since a
        // restart is followed by a new call of this function.
        Engine::Current().Provide(AudioOutput::OpenLoopback());
        LoadFoundationScene({.LevelProgressData = std::make_shared<LevelProgressData>(),
                             .AudioDataList = {{ClipName::Music_GamePlay, AudioClip("music_battle"), 1, kMusicVolume},
                                               {ClipName::Music_Dashboard, AudioClip("music_menu"), 1, kMusicVolume},
                                               {ClipName::Sound_GameWin, AudioClip("jingle_win"), 1, 1},
                                               {ClipName::Sound_ButtonClick, AudioClip("button_click"), 1, 1},
                                               {ClipName::Area_Fill, AudioClip("area_fill"), 1, 1}}});
    }

    static AudioManager& Manager() { return *AudioManager::Instance; }
    static AudioSource& Background() { return *Manager().BGMAudioSource_Background; }

    // Stops the sound again after listening, so that the music check that follows hears music
    // alone.
    static bool HearsEffects() {
        Manager().PlaySound(ClipName::Area_Fill);
        const bool heard = ListenSettled() > kAudible;
        Manager().StopSound();
        return heard;
    }

    static bool HearsMusic() {
        Manager().PlayMusic(ClipName::Music_GamePlay);
        const bool heard = ListenSettled() > kAudible;
        Manager().StopMusic();
        return heard;
    }

    GameRun run;
};

} // namespace

TEST_F(AudioPlayer, MusicWaitsFadesInAndFadesOut) {
    Manager().PlayMusic_GamePlay(ClipName::Music_Dashboard, 1, {}, true);
    // With the clock at a standstill, two seconds of listening must not use up any of the one
    // second's wait.
    Engine::Current().clock.scale = 0;
    EXPECT_LT(Listen(2), kSilence);
    Engine::Current().clock.scale = 1;
    EXPECT_LT(Listen(1.1f), kSilence);
    Listen(0.5f);
    // Game time is now 1.1 + 0.5 = 1.6 seconds, as the frozen ones do not count. The fade is
    // halfway, at 0.8 / 2 = 0.4, and 0.6 seconds later it is complete.
    EXPECT_NEAR(Background().volume, kMusicVolume / 2, 0.03f);
    EXPECT_GT(Listen(0.6f), kAudible);
    EXPECT_EQ(Background().volume, kMusicVolume);

    Manager().Stop_GamePlayMusic(true);
    Listen(0.25f);
    // Fading out is quicker than fading in: a quarter of a second is already half of it.
    EXPECT_NEAR(Background().volume, kMusicVolume / 2, 0.03f);
    Listen(0.25f);
    EXPECT_LT(ListenSettled(), kSilence);
    EXPECT_FALSE(Background().IsPlaying());
}

TEST_F(AudioPlayer, LevelMusicIsNotRestartedButAnyOtherRequestStopsIt) {
    Manager().PlayMusic_GamePlay(ClipName::Music_GamePlay, 0, {}, true);
    Listen(1.2f);
    // The same request again must leave the music playing, so this time it is heard without the
    // 1.2 seconds that the first start was given.
    Manager().PlayMusic_GamePlay(ClipName::Music_GamePlay, 0, {}, true);
    EXPECT_GT(ListenSettled(), kAudible);
    Manager().PlayMusic_GamePlay(ClipName::Sound_GameLoss, 0, {}, false); // Not in the table.
    EXPECT_LT(ListenSettled(2), kSilence);
}

TEST_F(AudioPlayer, AJinglesActionRunsAtItsEndWhateverCameBetween) {
    const double start = GameClock().now;
    bool ended = false;
    const auto onEnd = [&] { ended = true; };
    Manager().PlayMusic_GamePlay(ClipName::Sound_GameWin, 0, onEnd, false);
    RunSeconds(1.5f);
    Manager().PlayMusic_GamePlay(ClipName::Music_GamePlay, 0, {}, true);
    ASSERT_TRUE(RunUntil([&] { return ended; }));
    // The music requested after 1.5 seconds must not move the action, which is due 1.1 seconds
    // plus the jingle's length after the jingle was requested. Three frames of tolerance are
    // allowed.
    EXPECT_NEAR(GameClock().now - start, 1.1 + AudioClip("jingle_win").Length(), 3 * kFrameSeconds);
}

TEST_F(AudioPlayer, TheTwoSwitchesAreIndependentAndSaved) {
    for (const bool sound : {false, true}) {
        Manager().SetSoundState(sound);
        Manager().SetMusicState(!sound);
        // The first round hears the switches as just set. The second comes after a restart and a
        // new load, so it passes only if they were saved.
        for (int launch = 0; launch < 2; ++launch) {
            EXPECT_EQ(HearsEffects(), sound);
            EXPECT_EQ(HearsMusic(), !sound);
            run.Restart();
            Load();
        }
    }
}

TEST_F(AudioPlayer, AFifthEffectTakesOverTheFirstSource) {
    // Four effects occupy the four sources. The fifth replaces the clip on the first one, and the
    // other three must keep theirs.
    for (int i = 0; i < 4; ++i) Manager().PlaySound(ClipName::Area_Fill);
    Manager().PlaySound(ClipName::Sound_ButtonClick);
    EXPECT_EQ(Manager().SFXAudioSource1->clip.Name(), "button_click");
    for (const auto& source : {Manager().SFXAudioSource2, Manager().SFXAudioSource3, Manager().SFXAudioSource4}) {
        EXPECT_EQ(source->clip.Name(), "area_fill");
    }
}

TEST_F(AudioPlayer, PausesEverythingForAnAd) {
    Manager().PlayMusic_GamePlay(ClipName::Music_GamePlay, 0, {}, true);
    Listen(1.2f);
    Manager().PlaySound(ClipName::Area_Fill);
    Manager().PauseSoundAndMusic(true);
    EXPECT_LT(ListenSettled(3), kSilence);
    Manager().PauseSoundAndMusic(false);
    // Nothing is played anew here, so what is heard must be what the pause had interrupted.
    EXPECT_GT(ListenSettled(), kAudible);
    EXPECT_TRUE(Manager().SFXAudioSource2->IsPlaying());
}
