#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

/// Where the sound comes out. A run that is provided with none is silent, and otherwise the same.
class AudioOutput {
public:
    static constexpr int kLoopbackRate = 44100;

    /// The sound card. When there is none, it says so and gives null.
    static std::shared_ptr<AudioOutput> OpenDevice();
    /// An output that needs no sound card: its mix is read with Render.
    static std::shared_ptr<AudioOutput> OpenLoopback();
    ~AudioOutput();

    /// Mixes the next `seconds` of a loopback output, as left and right samples in turn.
    std::vector<float> Render(float seconds);

    /// How a channel sounds just now.
    struct Playing {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;

        bool operator==(const Playing&) const = default;
    };
    using Channel = int;
    static constexpr Channel kNoChannel = -1;

    /// Reads the samples, which Start would otherwise do.
    void Load(const AudioClip& clip);

    /// Gives kNoChannel when all are taken. The calls below do nothing with that.
    Channel Start(const AudioClip& clip, const Playing& playing);
    void Adjust(Channel channel, const Playing& playing);
    /// Gives the channel back, letting it play what little is left: the device runs a moment behind the game.
    void Release(Channel channel);
    /// Gives the channel back and silences it.
    void Stop(Channel channel);

private:
    struct Native;
    explicit AudioOutput(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native;
};

} // namespace platform
