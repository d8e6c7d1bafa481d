#pragma once

#include "foundation/audio/AudioData.h"
#include "platform/audio/AudioSource.h"

namespace TavroZumbit {

enum class VibrationType {};

/// The one player of music, jingles and named effects, for the whole run.
/// Its routines are never cancelled: a start or fade that is under way goes on acting on whatever clip comes next.
class AudioManager final : public Component {
public:
    static inline Ref<AudioManager> Instance;

    std::vector<AudioData> AudioDataList;
    Ref<AudioSource> BGMAudioSource_Background; ///< Level music, dashboard music and jingles.
    Ref<AudioSource> BGMAudioSource1;
    Ref<AudioSource> BGMAudioSource2;
    Ref<AudioSource> SFXAudioSource1; ///< Taken over when the other three are busy.
    Ref<AudioSource> SFXAudioSource2;
    Ref<AudioSource> SFXAudioSource3;
    Ref<AudioSource> SFXAudioSource4;
    VibrationType vibrationType{};

    void PlaySound(ClipName name, bool IsDelay = false, float DelayTime = 0);
    void StopSound();

    /// Replaces the background music after a short silence, fading in over `fadeValue` seconds.
    /// `action` runs when the clip has played once.
    void PlayMusic_GamePlay(ClipName name, float fadeValue, Action action, bool isLoop);
    void Stop_GamePlayMusic(bool isFadeOut);
    void ManageGamePlay_BGMusicVolume(float VolumeValue);

    /// Loops a clip beside the background music.
    void PlayMusic(ClipName name);
    void StopMusic();

    /// These two save the switch and apply it.
    void SetSoundState(bool IsSoundOn);
    void SetMusicState(bool IsMusicOn);
    void PauseSoundAndMusic(bool IsPause);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void SetDataAtGameStart();
    void MuteSound(bool IsSoundOn);
    void MuteMusic(bool IsMusicOn);

    const AudioData* FindEntry(ClipName name) const;
    std::array<AudioSource*, 3> MusicSources() const;
    /// In the order in which they are chosen.
    std::array<AudioSource*, 4> SoundSources() const;
    AudioSource& CheckEmptySoundSource(ClipName name) const;
    AudioSource& CheckEmptyMusicSource(ClipName name) const;

    Routine FadeVolume(Ref<AudioSource> source, float targetVolume, float duration, float delay, bool ForceFullyPlay,
                       Action action);
    Routine WaitForMusicToEnd(Ref<AudioSource> source, Action action);
    Routine FadeOutAndStop(Ref<AudioSource> source, float duration);

    bool IsGamePlayMusicPlaying = false;
};

} // namespace TavroZumbit
