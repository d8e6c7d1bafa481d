/*
 * Plays clips by name from a table, on three music sources and four effect sources. A request
 * looks up its entry, picks a source, copies the entry's values onto it and starts it; a name
 * without an entry starts nothing. Background music has a source of its own and goes through
 * routines that delay and fade it, while looped extra music shares the other two. The saved sound
 * and music switches are applied on the first frame and again whenever they are changed.
 */
#include "foundation/audio/AudioManager.h"

#include "foundation/StaticData.h"
#include "foundation/objects/Singleton.h"

namespace TavroZumbit {
namespace {

constexpr float kMusicDelaySeconds = 1.1f;
constexpr float kFadeOutSeconds = 0.5f;

void Cue(AudioSource& source, const AudioData& entry) {
    source.clip = entry.Clip;
    source.pitch = entry.pitch;
    source.volume = entry.volume;
}

void Silence(AudioSource& source) {
    source.volume = 0;
    source.Stop();
}

} // namespace

void AudioManager::OnCreate() {
    ClaimInstance(Instance, *this);
}

void AudioManager::OnFirstFrame() {
    // Turning sound off sets the listener's volume to 0, which would silence the music as well if
    // its sources didn't ignore it.
    for (AudioSource* source : MusicSources()) source->ignoreListenerVolume = true;
    SetDataAtGameStart();
}

void AudioManager::SetDataAtGameStart() {
    MuteMusic(StaticData::MusicState);
    MuteSound(StaticData::SoundState);
}

void AudioManager::SetSoundState(bool IsSoundOn) {
    StaticData::SoundState = IsSoundOn;
    MuteSound(IsSoundOn);
}

void AudioManager::SetMusicState(bool IsMusicOn) {
    StaticData::MusicState = IsMusicOn;
    MuteMusic(IsMusicOn);
}

void AudioManager::MuteSound(bool IsSoundOn) {
    for (AudioSource* source : SoundSources()) source->mute = !IsSoundOn;
    SetListenerVolume(IsSoundOn ? 1 : 0);
}

void AudioManager::MuteMusic(bool IsMusicOn) {
    for (AudioSource* source : MusicSources()) source->mute = !IsMusicOn;
}

void AudioManager::PauseSoundAndMusic(bool IsPause) {
    // Both are member functions of the same shape, so one choice here serves all seven sources.
    const auto apply = IsPause ? &AudioSource::Pause : &AudioSource::Resume;
    for (AudioSource* source : MusicSources()) (source->*apply)();
    for (AudioSource* source : SoundSources()) (source->*apply)();
}

void AudioManager::PlaySound(ClipName name, bool IsDelay, float DelayTime) {
    const AudioData* entry = FindEntry(name);
    if (!entry) return;
    AudioSource& source = CheckEmptySoundSource(name);
    Cue(source, *entry);
    // DelayTime counts only when IsDelay is set; otherwise the clip starts without delay.
    source.PlayDelayed(IsDelay ? DelayTime : 0);
}

void AudioManager::StopSound() {
    for (AudioSource* source : SoundSources()) source->Stop();
}

// Asking for the level music while it is marked as playing changes nothing, and the new action is
// dropped. Any other request cuts off the current clip before the new one is set up.
void AudioManager::PlayMusic_GamePlay(ClipName name, float fadeValue, Action action, bool isLoop) {
    const bool isLevelMusic = name == ClipName::Music_GamePlay;
    if (isLevelMusic && IsGamePlayMusicPlaying) return;
    Stop_GamePlayMusic(false);
    // Must follow the stop above, which clears this flag.
    IsGamePlayMusicPlaying = isLevelMusic;

    const AudioData* entry = FindEntry(name);
    if (!entry) return;
    Cue(*BGMAudioSource_Background, *entry);
    // Cue has just set the entry's full volume. The clip has to start silent, and the fade gets
    // its target as an argument instead.
    BGMAudioSource_Background->volume = 0;
    BGMAudioSource_Background->loop = isLoop;
    StartRoutine(
        FadeVolume(BGMAudioSource_Background, entry->volume, fadeValue, kMusicDelaySeconds, false, std::move(action)));
}

void AudioManager::Stop_GamePlayMusic(bool isFadeOut) {
    // Cleared at once even when a fade-out follows, so the level music can be requested again
    // before the fade is over.
    IsGamePlayMusicPlaying = false;
    if (isFadeOut) {
        StartRoutine(FadeOutAndStop(BGMAudioSource_Background, kFadeOutSeconds));
    } else {
        Silence(*BGMAudioSource_Background);
    }
}

void AudioManager::ManageGamePlay_BGMusicVolume(float VolumeValue) {
    // Lasts only until the next step of a running fade, which writes the volume each frame.
    BGMAudioSource_Background->volume = VolumeValue;
}

void AudioManager::PlayMusic(ClipName name) {
    const AudioData* entry = FindEntry(name);
    if (!entry) return;
    AudioSource& source = CheckEmptyMusicSource(name);
    Cue(source, *entry);
    source.loop = true;
    source.Play();
}

// Leaves the background source alone; only the two sources that PlayMusic uses are stopped and
// emptied.
void AudioManager::StopMusic() {
    for (const auto& source : {BGMAudioSource1, BGMAudioSource2}) {
        source->Stop();
        source->clip = {};
    }
}

// The first match wins if a name occurs twice. The pointer leads into AudioDataList, so it holds
// only as long as the list isn't changed.
const AudioData* AudioManager::FindEntry(ClipName name) const {
    const auto found = std::ranges::find(AudioDataList, name, &AudioData::Name);
    return found == AudioDataList.end() ? nullptr : &*found;
}

std::array<AudioSource*, 3> AudioManager::MusicSources() const {
    return {&*BGMAudioSource_Background, &*BGMAudioSource1, &*BGMAudioSource2};
}

std::array<AudioSource*, 4> AudioManager::SoundSources() const {
    return {&*SFXAudioSource2, &*SFXAudioSource3, &*SFXAudioSource4, &*SFXAudioSource1};
}

AudioSource& AudioManager::CheckEmptySoundSource(ClipName /*name*/) const {
    for (AudioSource* source : SoundSources()) {
        if (!source->IsPlaying()) return *source;
    }
    // All four are busy, so the new effect replaces whatever this source is playing.
    return *SFXAudioSource1;
}

AudioSource& AudioManager::CheckEmptyMusicSource(ClipName /*name*/) const {
    // The second source isn't checked: with both busy, a third clip replaces the one on the
    // second.
    return BGMAudioSource1->IsPlaying() ? *BGMAudioSource2 : *BGMAudioSource1;
}

Routine AudioManager::FadeVolume(Ref<AudioSource> source, float targetVolume, float duration, float delay,
                                 bool /*ForceFullyPlay*/, Action action) {
    co_await Seconds{delay};
    source->Play();
    // Started beside the fade rather than after it, so that the clip's length is counted from the
    // start of playback.
    StartRoutine(WaitForMusicToEnd(source, std::move(action)));
    // With a duration of 1 and frames of 0.25 seconds, the factors are 0, 0.25, 0.5 and 0.75. A
    // duration of 0 skips the loop and so never divides by zero.
    for (float elapsed = 0; elapsed < duration;) {
        source->volume = targetVolume * Clamp01(elapsed / duration);
        elapsed += GameClock().delta;
        co_await NextFrame{};
    }
    // The loop ends short of the target, so the last step is made here.
    source->volume = targetVolume;
}

Routine AudioManager::WaitForMusicToEnd(Ref<AudioSource> source, Action action) {
    // One length of the clip, whether or not it loops, so the action of looping music runs after
    // the first pass.
    co_await Seconds{source->clip.Length()};
    Run(std::move(action));
}

Routine AudioManager::FadeOutAndStop(Ref<AudioSource> source, float duration) {
    // Fading from the present volume avoids a jump when an earlier fade or a direct setting has
    // left it below the entry's value.
    const float start = source->volume;
    for (float elapsed = 0; elapsed < duration;) {
        source->volume = Lerp(start, 0.0f, Clamp01(elapsed / duration));
        elapsed += GameClock().delta;
        co_await NextFrame{};
    }
    Silence(*source);
}

} // namespace TavroZumbit
