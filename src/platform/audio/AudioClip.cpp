/*
 * Looks up the length and path of a named sound. A file's format is read the first time its name
 * is met, and the length then serves later clips of that name. PreloadAll makes a clip of each
 * sound to fill that table, and loads the samples too if there is an AudioOutput.
 */
#include "platform/audio/AudioClip.h"

#include <unordered_map>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Wav.h"
#include "platform/core/Paths.h"
#include "platform/scene/FirstLoads.h"

namespace platform {
namespace {

/// Spares each new shot a look at its sound's file.
struct ClipLengths {
    std::unordered_map<std::string, float> byName;
};

} // namespace

AudioClip::AudioClip(std::string clipName) : name(std::move(clipName)) {
    if (name.empty()) return;
    auto& known = Use<ClipLengths>().byName;
    if (!known.contains(name)) {
        NoteFirstLoad("sound file", name);
        known.emplace(name, ReadWavFormat(Path()).Seconds());
    }
    length = known.at(name);
}

void AudioClip::PreloadAll() {
    for (const std::string& name : AssetNames("sounds", ".wav")) {
        const AudioClip clip(name);
        if (auto* output = Engine::Current().Find<AudioOutput>()) output->Load(clip);
    }
}

std::string AudioClip::Path() const {
    return AssetPath("sounds/" + name + ".wav");
}

} // namespace platform
