/*
 * Renders the music and effects and writes each as a 16-bit uncompressed WAV file. Every file is
 * assembled in memory from nested chunks, the format before the samples, and then written in one
 * go. Each sound comes with its own peak level, to which its samples are scaled.
 */
#include "sounds/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "sounds/Effects.h"
#include "sounds/Music.h"

namespace art {
namespace {

constexpr int kBytesPerSample = 2;

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    // Shifting gives the same bytes on any machine. Negative samples arrive as their two's
    // complement, so the low two bytes of -2 are FE FF.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string Chunk(std::string tag, const std::string& body) {
    // The size counts the body alone, without the tag or the size field itself.
    AppendLittleEndian(tag, body.size(), 4);
    return tag + body;
}

std::string FormatChunk(int channelCount) {
    constexpr int kUncompressed = 1;
    std::string format;
    AppendLittleEndian(format, kUncompressed, 2);
    AppendLittleEndian(format, channelCount, 2);
    AppendLittleEndian(format, kSampleRate, 4);
    // Bytes per second: 44100 * 2 * 2 = 176400 for stereo.
    AppendLittleEndian(format, kSampleRate * channelCount * kBytesPerSample, 4);
    AppendLittleEndian(format, channelCount * kBytesPerSample, 2);
    AppendLittleEndian(format, 8 * kBytesPerSample, 2);
    return Chunk("fmt ", format);
}

/// Interleaves the channels, scaled together so that the loudest sample is `peak`.
std::string DataChunk(const std::vector<Sound>& channels, float peak) {
    std::size_t length = 0;
    float loudest = 0;
    for (const Sound& channel : channels) {
        length = std::max(length, channel.samples.size());
        loudest = std::max(loudest, channel.Peak());
    }
    // One scale for all channels keeps the balance between left and right. At a peak of 0.88 the
    // loudest sample becomes about 28835.
    const float scale = INT16_MAX * peak / loudest;
    std::string data;
    for (std::size_t i = 0; i < length; ++i) {
        for (const Sound& channel : channels) {
            // A channel that was trimmed shorter is filled up with silence, as each frame needs a
            // sample from every channel.
            const float sample = i < channel.samples.size() ? channel.samples[i] : 0;
            AppendLittleEndian(data, std::lround(sample * scale), kBytesPerSample);
        }
    }
    return Chunk("data", data);
}

} // namespace

void WriteSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto write = [&folder](std::string_view name, float peak, const std::vector<Sound>& channels) {
        const std::filesystem::path path = (folder / name).replace_extension("wav");
        std::ofstream file(path, std::ios::binary);
        file << Chunk("RIFF", "WAVE" + FormatChunk(channels.size()) + DataChunk(channels, peak));
        // A file that failed to open also fails here, so this one check covers opening and
        // writing.
        if (!file.flush()) throw std::runtime_error(path.string() + ": cannot be written");
    };
    write("music_battle", 0.88f, music::Battle());
    write("music_menu", 0.7f, music::Menu());
    write("jingle_win", 0.85f, music::Win());
    write("jingle_loss", 0.7f, music::Loss());
    for (const auto& [name, peak, sound] : Effects()) write(name, peak, {sound});
}

} // namespace art
