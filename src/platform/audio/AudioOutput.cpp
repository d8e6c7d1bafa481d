/*
 * Plays clips through OpenAL, on a sound card or a loopback device. Native owns the device, its
 * context, a fixed set of sources used as channels, and one buffer for each clip name. Start gives
 * the index of a channel, which Adjust, Release and Stop take. The channel stays taken until
 * Release or Stop, even if its sound has already ended.
 */
#include "platform/audio/AudioOutput.h"

#include <array>
#include <cmath>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/Wav.h"
#include "platform/core/Failure.h"
#include "platform/scene/FirstLoads.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

constexpr int kChannels = 48;
constexpr int kStereo = 2;

/// While it lives, the standard error stream is shut. Each sound system that is probed in vain complains there at
/// length, and the player needs only one line.
class HushedErrors {
public:
    HushedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        // The error stream has its own copy of the descriptor by now, so closing this one does not
        // undo the hush.
        close(nowhere);
    }
    ~HushedErrors() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    // Initialized before the constructor's body runs, so it saves the real error stream before
    // that is replaced. Closing on exec keeps the copy out of programs started meanwhile.
    const int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

ALCdevice* OpenDefaultDevice() {
    // Has to live until the device is open; its destructor brings the error stream back on return.
    const HushedErrors hushed;
    return alcOpenDevice(nullptr);
}

} // namespace

struct AudioOutput::Native {
    struct Slot {
        ALuint source = 0;
        bool taken = false;
        Playing playing;

        ALint State() const {
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            return state;
        }
        void Apply(const Playing& next) {
            // The paused flag is only stored here. Adjust compares it with the source's state and
            // does the pausing and resuming.
            playing = next;
            alSourcef(source, AL_GAIN, playing.gain);
            alSourcef(source, AL_PITCH, playing.pitch);
            alSourcei(source, AL_LOOPING, playing.loop);
        }
    };

    /// Takes `device` over. Null if it cannot be played through.
    static std::unique_ptr<Native> On(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (context) return std::make_unique<Native>(device, context);
        // The device is owned from the moment it is passed in, so it must be closed here when no
        // Native comes to hold it.
        alcCloseDevice(device);
        return nullptr;
    }

    Native(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        for (Slot& slot : slots) alGenSources(1, &slot.source);
    }

    ~Native() {
        // The order matters to OpenAL: a buffer cannot be deleted while a source still uses it, a
        // context should not be current when it is destroyed, and a device closes only after its
        // contexts are gone.
        for (const Slot& slot : slots) alDeleteSources(1, &slot.source);
        for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALuint BufferOf(const AudioClip& clip) {
        if (const auto found = buffers.find(clip.Name()); found != buffers.end()) return found->second;
        NoteFirstLoad("sound", clip.Name());
        const WavFormat wav = ReadWavFormat(clip.Path());
        const std::string file = ReadFile(clip.Path());
        const std::string_view samples = std::string_view(file).substr(wav.dataOffset, wav.dataBytes);
        // The entry is made after both reads, so a read that throws leaves no empty buffer under
        // this name.
        ALuint& buffer = buffers[clip.Name()];
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the file's text may go when this returns.
        alBufferData(buffer, wav.channels == kStereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     ALsizei(samples.size()), wav.rate);
        return buffer;
    }

    /// A silent one if there is any, else one that is only ringing out.
    Channel FreeChannel() const {
        Channel ringing = kNoChannel;
        for (Channel channel = 0; channel < kChannels; ++channel) {
            // A taken channel is passed over even when silent, since a voice still holds its
            // index.
            if (slots[channel].taken) continue;
            if (slots[channel].State() != AL_PLAYING) return channel;
            // Kept only as a fallback, as taking it cuts off a released sound's tail. With several
            // of them the last one is used.
            ringing = channel;
        }
        return ringing;
    }

    ALCdevice* device;
    ALCcontext* context;
    std::array<Slot, kChannels> slots;
    std::map<std::string, ALuint> buffers;
};

AudioOutput::AudioOutput(std::unique_ptr<Native> native) : native(std::move(native)) {}
AudioOutput::~AudioOutput() = default;

std::shared_ptr<AudioOutput> AudioOutput::OpenDevice() {
    auto native = Native::On(OpenDefaultDevice(), nullptr);
    // The constructor is private, which rules out make_shared.
    if (native) return std::shared_ptr<AudioOutput>(new AudioOutput(std::move(native)));
    Warn("No sound device was found; the game plays on silently.");
    return nullptr;
}

std::shared_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    // Pairs of name and value, ended by a 0. A loopback context needs its format from the start,
    // and Render relies on this one: two channels of floats at kLoopbackRate.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 0};
    auto native = Native::On(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!native) Fail("OpenAL has no loopback device");
    return std::shared_ptr<AudioOutput>(new AudioOutput(std::move(native)));
}

std::vector<float> AudioOutput::Render(float seconds) {
    const auto frames = ALCsizei(std::lround(seconds * kLoopbackRate));
    // A frame is one left and one right sample: half a second is 22050 frames, or 44100 floats.
    std::vector<float> samples(size_t(frames) * kStereo);
    alcRenderSamplesSOFT(native->device, samples.data(), frames);
    return samples;
}

void AudioOutput::Load(const AudioClip& clip) {
    native->BufferOf(clip);
}

AudioOutput::Channel AudioOutput::Start(const AudioClip& clip, const Playing& playing) {
    const Channel channel = native->FreeChannel();
    if (channel == kNoChannel) return channel;
    Native::Slot& slot = native->slots[channel];
    // The channel may still be ringing out, and OpenAL refuses to change the buffer of a source
    // that is playing or paused.
    alSourceStop(slot.source);
    // Reads the sound's file now if Load has not done so before.
    alSourcei(slot.source, AL_BUFFER, ALint(native->BufferOf(clip)));
    slot.Apply(playing);
    slot.taken = true;
    alSourcePlay(slot.source);
    return channel;
}

void AudioOutput::Adjust(Channel channel, const Playing& playing) {
    if (channel == kNoChannel) return;
    Native::Slot& slot = native->slots[channel];
    // The mixer calls this for its voices on every update, so settings that have not changed cost
    // no OpenAL calls.
    if (slot.playing == playing) return;
    slot.Apply(playing);
    if (playing.paused && slot.State() == AL_PLAYING) alSourcePause(slot.source);
    // Only a paused source is played again; playing one that has come to its end would start it
    // over.
    if (!playing.paused && slot.State() == AL_PAUSED) alSourcePlay(slot.source);
}

void AudioOutput::Release(Channel channel) {
    if (channel != kNoChannel) native->slots[channel].taken = false;
}

void AudioOutput::Stop(Channel channel) {
    if (channel != kNoChannel) alSourceStop(native->slots[channel].source);
    Release(channel);
}

} // namespace platform
