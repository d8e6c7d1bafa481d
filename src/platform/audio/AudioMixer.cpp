/*
 * Keeps a list of voices, one for each playing of a clip, and moves them on in the engine's audio
 * phase. Play adds a voice; Update copies the source's settings into it, advances it and removes
 * it at its end. The mixer counts the time itself, so voices end on time without an output or a
 * free channel.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"

namespace platform {
namespace {

/// Copies of one sound that start closer together than this only add up to a loud, ringing one.
constexpr double kShortestRepeatSeconds = 0.05;
// Above zero, because a voice's time grows by seconds times pitch and would otherwise never reach
// the clip's end.
constexpr float kLowestPitch = 0.01f;

AudioOutput* Output() {
    return Engine::Current().Find<AudioOutput>();
}

} // namespace

AudioMixer::AudioMixer() {
    Engine::Current().On(Phase::Audio, [this] { Update(GameClock().unscaledDelta); });
}

void AudioMixer::Voice::FollowSource() {
    // A voice that has left its source rings out with the settings it last had.
    if (!source) return;
    playing.gain = source->mute ? 0 : std::clamp(source->volume, 0.0f, 1.0f);
    playing.pitch = std::max(source->pitch * pitchFactor, kLowestPitch);
    playing.loop = source->loop;
    ignoresListener = source->ignoreListenerVolume;
}

void AudioMixer::Play(const AudioSource& source, float delay) {
    // This keeps each source to one voice at most, which the searches by source rely on. It comes
    // first, so the old sound ends even if the new one is refused.
    Stop(source);
    const bool incidental = source.playOnEnable && !source.loop;
    if (!source.clip || (incidental && !AdmitIncidental(source.clip))) return;
    const float pitchFactor = 1 + random.Float(-source.pitchSpread, source.pitchSpread);
    // Following the source at once gives the voice its real gain, which AdmitIncidental may
    // compare before the next Update.
    voices.emplace_back(Voice{&source, source.clip, incidental, pitchFactor, delay}).FollowSource();
}

/// Says whether the clip may start now, and makes room for it by dropping the sound with the least left to be heard.
bool AudioMixer::AdmitIncidental(const AudioClip& clip) {
    const auto justStarted = [&](const Voice& voice) {
        // A voice still waiting out its delay has played 0 seconds, so it also shuts out a copy.
        return voice.incidental && voice.played < kShortestRepeatSeconds && voice.clip == clip;
    };
    if (std::ranges::any_of(voices, justStarted)) return false;

    if (size_t(std::ranges::count_if(voices, &Voice::incidental)) >= kMostIncidentalVoices) {
        Drop(std::ranges::min_element(voices, {}, [](const Voice& voice) {
            // Gain times the share still to come: a gain of 0.8 with a quarter played scores 0.6.
            // Other voices score HUGE_VAL, so they lose to any incidental one.
            return voice.incidental ? voice.playing.gain * (1 - voice.played / voice.clip.Length()) : HUGE_VAL;
        }));
    }
    return true;
}

void AudioMixer::SetPaused(const AudioSource& source, bool paused) {
    const auto voice = std::ranges::find(voices, &source, &Voice::source);
    if (voice != voices.end()) voice->playing.paused = paused;
}

void AudioMixer::Stop(const AudioSource& source) {
    const auto voice = std::ranges::find(voices, &source, &Voice::source);
    if (voice != voices.end()) Drop(voice);
}

void AudioMixer::Leave(const AudioSource& source) {
    const auto voice = std::ranges::find(voices, &source, &Voice::source);
    if (voice == voices.end()) return;
    // Without a source to change it, a looping or paused voice would stay in the list for good.
    if (!voice->incidental || voice->playing.loop || voice->playing.paused) return Drop(voice);
    voice->source = nullptr;
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
    const auto voice = std::ranges::find(voices, &source, &Voice::source);
    return voice != voices.end() && !voice->playing.paused;
}

void AudioMixer::SetSuspended(bool value) {
    // Updating by 0 seconds passes the change to the output at once without moving a voice on. A
    // repeated value does nothing.
    if (std::exchange(suspended, value) != value) Update(0);
}

void AudioMixer::Drop(std::vector<Voice>::iterator voice) {
    if (AudioOutput* output = Output()) output->Stop(voice->channel);
    voices.erase(voice);
}

void AudioMixer::Update(float seconds) {
    AudioOutput* output = Output();
    for (Voice& voice : voices) {
        voice.FollowSource();
        if (!voice.playing.paused && !suspended) Advance(voice, seconds);
        if (!output) continue;
        output->Adjust(voice.channel, Heard(voice));
        // Releasing, unlike stopping, lets the device finish the tail it has not played yet.
        if (voice.HasEnded()) output->Release(voice.channel);
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.HasEnded(); });
}

void AudioMixer::Advance(Voice& voice, float seconds) {
    if (voice.started) {
        // Counts time in the clip, not on the clock: half a second at pitch 2 uses up one second
        // of it.
        voice.played += seconds * voice.playing.pitch;
    } else if (voice.delay > 0) {
        // The start comes on a later update than the one that ends the wait. With a delay of 0.03
        // and steps of 0.02 it goes 0.01, -0.01, and the third update starts the clip.
        voice.delay -= seconds;
    } else {
        voice.started = true;
        if (AudioOutput* output = Output()) voice.channel = output->Start(voice.clip, Heard(voice));
    }
}

AudioOutput::Playing AudioMixer::Heard(const Voice& voice) const {
    AudioOutput::Playing heard = voice.playing;
    if (!voice.ignoresListener) heard.gain *= listenerVolume;
    heard.paused |= suspended;
    return heard;
}

} // namespace platform
