#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace platform {

/// Plays one clip at a time, in unscaled time. Its timing is the same with or without a sound device.
/// The clip is read by Play; changes to the other members are heard from the end of the frame.
class AudioSource final : public Component {
public:
    AudioClip clip;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool ignoreListenerVolume = false;

    /// Makes this an incidental sound, such as a shot or a hit, which plays whenever it is enabled.
    /// Unless it loops, it rings out after its object has gone, and gives way when too many play at once.
    bool playOnEnable = false;
    /// Each playing strays from `pitch` by up to this share, such as 0.06. It does not draw on the simulation's dice.
    float pitchSpread = 0;

    /// Starts from the beginning, cutting off what it was playing.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Pause();
    void Resume();
    void Stop();

    /// True also while it waits out a delay; false while paused.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;
};

/// Scales every source that does not ignore it. From 0 to 1.
void SetListenerVolume(float volume);

} // namespace platform
