#pragma once

#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

namespace platform {

/// Keeps the time of everything that plays, by the engine's clock, and has the run's AudioOutput follow if it has one.
class AudioMixer {
public:
    /// How many incidental sounds play at once.
    static constexpr size_t kMostIncidentalVoices = 24;

    AudioMixer();

    void Play(const AudioSource& source, float delay);
    void SetPaused(const AudioSource& source, bool paused);
    void Stop(const AudioSource& source);
    /// Stops the source's sound, unless it is an incidental one, which rings out by itself.
    void Leave(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    /// Holds every sound while the app is in the background.
    void SetSuspended(bool value);

    size_t VoiceCount() const { return voices.size(); }

    float listenerVolume = 1;

private:
    /// One playing of a clip.
    struct Voice {
        const AudioSource* source; ///< Null once it has left.
        AudioClip clip;
        bool incidental;
        float pitchFactor;
        float delay;
        AudioOutput::Playing playing; ///< Its gain is before the listener's volume.
        bool ignoresListener = false;
        bool started = false;
        double played = 0; ///< Seconds of the clip.
        AudioOutput::Channel channel = AudioOutput::kNoChannel;

        void FollowSource();
        bool HasEnded() const { return started && !playing.loop && played >= clip.Length(); }
    };

    bool AdmitIncidental(const AudioClip& clip);
    void Drop(std::vector<Voice>::iterator voice);
    void Update(float seconds);
    void Advance(Voice& voice, float seconds);
    AudioOutput::Playing Heard(const Voice& voice) const;

    std::vector<Voice> voices;
    Random random{1};
    bool suspended = false;
};

} // namespace platform
