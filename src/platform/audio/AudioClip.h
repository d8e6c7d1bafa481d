#pragma once

#include <string>

namespace platform {

/// Names a sound of the assets, such as "button_click"; without a name it is "no clip".
class AudioClip {
public:
    AudioClip() = default;
    /// It is a Failure, naming the file, when the sound is missing or broken.
    explicit AudioClip(std::string name);

    /// Reads every sound of the assets, so that no fight has to.
    static void PreloadAll();

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return name; }
    std::string Path() const;
    /// Seconds at pitch 1.
    float Length() const { return length; }

private:
    std::string name;
    float length = 0;
};

} // namespace platform
