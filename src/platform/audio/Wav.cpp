/*
 * Walks the chunks of a RIFF file in order, keeping the format until the data chunk turns up, and
 * returns where the samples lie. A missing file, a wrong tag, an early end or an unplayable format
 * goes to Fail, so a caller gets a playable WavFormat or an exception.
 */
#include "platform/audio/Wav.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/core/Failure.h"

namespace platform {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint32_t kHighestRate = 384'000;

// The file's own layouts, which are little-endian like the machines that the game runs on.

struct Tag {
    char letters[4];

    bool operator==(std::string_view text) const { return std::string_view(letters, sizeof letters) == text; }
};

struct ChunkHeader {
    Tag name;
    uint32_t bytes;
};

struct FormatChunk {
    uint16_t encoding;
    uint16_t channels;
    uint32_t rate;
    uint32_t bytesASecond;
    uint16_t frameBytes;
    uint16_t bits;

    bool IsPlayable() const {
        return encoding == kPcm && bits == 16 && (channels == 1 || channels == 2) && rate > 0 && rate <= kHighestRate;
    }
};

template <class T>
T Read(std::ifstream& file, const std::string& path) {
    T value{};
    if (!file.read(reinterpret_cast<char*>(&value), sizeof value)) Fail(path + ": the file is cut short");
    return value;
}

} // namespace

WavFormat ReadWavFormat(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail(path + ": the sound is missing or cannot be read");
    if (Read<ChunkHeader>(file, path).name != "RIFF" || Read<Tag>(file, path) != "WAVE")
        Fail(path + ": not a WAV file");

    // Zeroed, this is not playable, so a data chunk that comes before any format chunk is refused.
    FormatChunk format{};
    for (;;) {
        const auto chunk = Read<ChunkHeader>(file, path);
        // Taken before the format is read, so that the skip below also passes a format chunk
        // longer than the 16 bytes read here.
        const size_t start = size_t(file.tellg());
        if (chunk.name == "fmt ") format = Read<FormatChunk>(file, path);
        if (chunk.name == "data") {
            if (!format.IsPlayable()) Fail(path + ": a sound must be 16-bit PCM, mono or stereo");
            if (start + chunk.bytes > std::filesystem::file_size(path)) Fail(path + ": the file is cut short");
            WavFormat wav{format.channels, int(format.rate), start};
            // Drops an unfinished last frame: 1003 bytes of stereo, at 4 bytes a frame, become
            // 1000.
            wav.dataBytes = chunk.bytes - chunk.bytes % wav.FrameBytes();
            return wav;
        }
        file.seekg(std::streamoff(start + chunk.bytes + chunk.bytes % 2)); // Chunks are padded to even lengths.
    }
}

} // namespace platform
