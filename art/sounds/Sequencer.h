#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "sounds/Instruments.h"

namespace art {

/// Who plays a part, and where they sit in the mix.
struct Player {
    band::Instrument instrument = nullptr;
    float gain = 1;
    float pan = 0; ///< -1 is left, 1 right.
    int octave = 0;
    double legato = 0.85; ///< The share of a note's last step for which it is held.
};

/// Turns written music into stereo sound.
///
/// A line of music is bars divided by "|", each with one word a step: "-" holds the note before it and "." rests.
/// A bar of the wrong length or an unknown note or chord throws std::invalid_argument.
class Sequencer {
public:
    Sequencer(double stepSeconds, int stepsPerBar) : stepSeconds(stepSeconds), stepsPerBar(stepsPerBar) {}

    /// Plays notes such as "C5", "F#4" and "Bb3", starting at bar `firstBar`.
    void Melody(int firstBar, const Player& player, std::string_view line);
    /// Plays the one-bar `figure` over each bar of `chords` ("C | Am | D7 G7": the chords of a bar share it equally).
    /// In the figure "1", "3", "5" and "8" are notes of the chord, and "x" is all of it.
    void Accompany(int firstBar, const Player& player, std::string_view chords, std::string_view figure);
    /// Repeats a rhythm for `bars` bars. Its characters share a bar equally: "X" is loud, "x" soft and "." a rest.
    void Drum(int firstBar, int bars, const Sound& drum, float gain, std::string_view rhythm);

    /// The left and right channels, ringing out to silence.
    std::vector<Sound> Finish() const;
    /// The left and right channels, exactly `bars` long and ready to repeat.
    std::vector<Sound> FinishLoop(int bars) const;

private:
    void Play(const Player& player, int pitch, int step, int steps);
    std::vector<Sound> InHall() const;

    double stepSeconds;
    int stepsPerBar;
    Sound left;
    Sound right;
    /// A tune uses few different notes, so each is synthesised once: by instrument, pitch and length in samples.
    std::map<std::tuple<band::Instrument, int, std::size_t>, Sound> notes;
};

} // namespace art
