/*
 * Passes the calls of a source on to the AudioMixer, which finds the source's voice by its
 * address. The source itself holds no playing state.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/scene/Engine.h"

namespace platform {

void AudioSource::PlayDelayed(float seconds) {
    if (IsLive()) Use<AudioMixer>().Play(*this, seconds);
}

void AudioSource::Pause() {
    Use<AudioMixer>().SetPaused(*this, true);
}
void AudioSource::Resume() {
    Use<AudioMixer>().SetPaused(*this, false);
}
void AudioSource::Stop() {
    Use<AudioMixer>().Stop(*this);
}
bool AudioSource::IsPlaying() const {
    return Use<AudioMixer>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // Afterwards no voice points to this source, so a sound that rings out does not reach back to
    // it.
    Use<AudioMixer>().Leave(*this);
}
void AudioSource::OnAppPause(bool paused) {
    // Suspends the whole mixer, not just this source; the same call from further sources changes
    // nothing.
    Use<AudioMixer>().SetSuspended(paused);
}

void SetListenerVolume(float volume) {
    Use<AudioMixer>().listenerVolume = volume;
}

} // namespace platform
