#pragma once
// Reads WAV files of 16-bit PCM, mono or stereo. Any other is a Failure that names the file.

#include <string>

namespace platform {

struct WavFormat {
    int channels = 0;
    int rate = 0;          ///< Frames a second.
    size_t dataOffset = 0; ///< Where the samples lie in the file, and how many bytes they take.
    size_t dataBytes = 0;

    size_t FrameBytes() const { return size_t(channels) * 2; }
    size_t Frames() const { return dataBytes / FrameBytes(); }
    float Seconds() const { return float(Frames()) / float(rate); }
};

/// Reads no samples, but checks that they are all there.
WavFormat ReadWavFormat(const std::string& path);

} // namespace platform
