/*
 * Reads lines of music into timed events, turns their words into pitches, and mixes the played
 * notes into a left and a right channel. Melody and Accompany both go through ReadEvents and Play,
 * which keeps rendered notes for reuse; Drum mixes its sound in directly. Positions are counted in
 * steps from the start of the tune and become seconds only when a sound is added. Finish and
 * FinishLoop put reverberation on copies, so the dry mix stays as it was.
 */
#include "sounds/Sequencer.h"

#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace art {
namespace {

using Words = std::vector<std::string>;

constexpr int kOctave = 12;
/// Pitches count semitones, with middle C at 60.
constexpr int kConcertA = 69;
// The notes of an "x" chord are folded into 55 to 66.
constexpr int kLowestChordNote = 55;
constexpr int kLowestRoot = 52;

/// A word of a line that starts a sound, and the steps for which it is held.
struct Event {
    std::string word;
    // Counted from the start of the whole line, not of its bar.
    int step;
    int steps;
};

std::vector<Words> ReadBars(std::string_view line) {
    std::vector<Words> bars;
    std::istringstream text{std::string(line)};
    for (std::string bar; std::getline(text, bar, '|');) {
        std::istringstream words(bar);
        bars.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return bars;
}

std::vector<Event> ReadEvents(std::string_view line, int stepsPerBar) {
    std::vector<Event> events;
    int step = 0;
    for (const Words& bar : ReadBars(line)) {
        // The entire line is read before its first note is played, so an uneven bar throws with
        // nothing of that line mixed in.
        if (std::ssize(bar) != stepsPerBar) throw std::invalid_argument("uneven bar in: " + std::string(line));
        for (const std::string& word : bar) {
            // The held event may have begun in an earlier bar, so notes can cross a bar line: with
            // two steps a bar, "C5 - | - E5" holds C5 for three steps. A "-" before any note acts
            // as a rest.
            if (word == "-" && !events.empty()) ++events.back().steps;
            if (word != "-" && word != ".") events.push_back({word, step, 1});
            ++step;
        }
    }
    return events;
}

/// Takes a note's letter and accidental off the front of `word`, and gives its semitones above C.
int TakeNoteName(std::string_view& word) {
    // A letter's position in this string is its number of semitones above C, with the spaces
    // standing for the black keys: D is at 2, F at 5 and B at 11. `word` must not be empty.
    const std::size_t natural = std::string_view("C D EF G A B").find(word.front());
    if (natural == std::string_view::npos) throw std::invalid_argument("no such note: " + std::string(word));
    word.remove_prefix(1);
    // Gives 1, -1 or 0, so the next line strips one character or none. "Bbm" gives 10 and leaves
    // "m".
    const int accidental = word.starts_with('#') - word.starts_with('b');
    word.remove_prefix(std::abs(accidental));
    return static_cast<int>(natural) + accidental;
}

int ReadPitch(std::string_view word) {
    const int name = TakeNoteName(word);
    // "C4" gives 0 + 12 * 5 = 60, and "Bb3" gives 10 + 12 * 4 = 58. A note without an octave makes
    // std::stoi throw std::invalid_argument.
    return name + kOctave * (std::stoi(std::string(word)) + 1);
}

/// The same note in the octave that starts at `lowest`.
int InOctaveFrom(int lowest, int pitch) {
    // The remainder of a negative number is not positive in C++, hence the second addition and
    // remainder. For C from 52, -52 % 12 is -4, which becomes 8 and gives 60.
    return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

/// The pitches that a word of a figure takes from `chord`.
std::vector<int> ChordPitches(std::string_view chord, const std::string& word) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"dim", {0, 3, 6, 9}}};
    // This also moves `chord` past the note name, so the lookup below sees only the quality, such
    // as "m" or "dim".
    const int root = InOctaveFrom(kLowestRoot, TakeNoteName(chord));
    const auto quality = kQualities.find(chord);
    if (quality == kQualities.end()) throw std::invalid_argument("no such kind of chord: " + std::string(chord));
    std::vector<int> pitches = quality->second;
    // Must be tested before the general case, where 8 / 2 would index past the end of every chord.
    if (word == "8") return {root + kOctave};
    // Halving maps 1, 3 and 5 to indices 0, 1 and 2, so "5" of C is 60 + 7 = 67.
    if (word != "x") return {root + pitches.at(std::stoi(word) / 2)};
    // Keeping every chord within one octave lets its voices move by small steps.
    for (int& pitch : pitches) pitch = InOctaveFrom(kLowestChordNote, root + pitch);
    return pitches;
}

} // namespace

void Sequencer::Melody(int firstBar, const Player& player, std::string_view line) {
    for (const auto& [word, step, steps] : ReadEvents(line, stepsPerBar)) {
        Play(player, ReadPitch(word), firstBar * stepsPerBar + step, steps);
    }
}

void Sequencer::Accompany(int firstBar, const Player& player, std::string_view chords, std::string_view figure) {
    const std::vector<Event> events = ReadEvents(figure, stepsPerBar);
    int barStart = firstBar * stepsPerBar;
    for (const Words& bar : ReadBars(chords)) {
        for (const auto& [word, step, steps] : events) {
            // Whole-number division shares out the steps: with two chords in eight steps, step 3
            // gives 6 / 8 = 0 and step 4 gives 1. A held note keeps the chord it started on.
            const std::string& chord = bar.at(step * bar.size() / stepsPerBar);
            for (const int pitch : ChordPitches(chord, word)) Play(player, pitch, barStart + step, steps);
        }
        barStart += stepsPerBar;
    }
}

void Sequencer::Drum(int firstBar, int bars, const Sound& drum, float gain, std::string_view rhythm) {
    constexpr float kSoft = 0.5f;
    for (int bar = firstBar; bar < firstBar + bars; ++bar) {
        for (std::size_t i = 0; i < rhythm.size(); ++i) {
            if (rhythm[i] == '.') continue;
            // The rhythm's length need not match stepsPerBar: character 4 of 16 falls a quarter of
            // the way through the bar.
            const double start = (bar + static_cast<double>(i) / rhythm.size()) * stepsPerBar * stepSeconds;
            for (Sound* channel : {&left, &right}) channel->Add(drum, rhythm[i] == 'X' ? gain : kSoft * gain, start);
        }
    }
}

std::vector<Sound> Sequencer::Finish() const {
    std::vector<Sound> channels = InHall();
    // Each channel is trimmed on its own, so the two may differ in length.
    for (Sound& channel : channels) channel.TrimTail();
    return channels;
}

std::vector<Sound> Sequencer::FinishLoop(int bars) const {
    std::vector<Sound> channels = InHall();
    for (Sound& channel : channels) channel.WrapAt(bars * stepsPerBar * stepSeconds);
    return channels;
}

void Sequencer::Play(const Player& player, int pitch, int step, int steps) {
    constexpr float kOffBeatGain = 0.86f;
    pitch += kOctave * player.octave;
    // Only the last step is shortened: three steps at a legato of 0.85 sound for 2.85 steps.
    const double seconds = (steps - 1 + player.legato) * stepSeconds;
    // The key holds the transposed pitch and a whole number of samples, so equal lengths match
    // despite rounding in `seconds`. A new entry starts as an empty Sound, which the next line
    // fills.
    const auto [note, isNew] = notes.try_emplace({player.instrument, pitch, SampleCount(seconds)});
    if (isNew) note->second = player.instrument(440 * std::exp2((pitch - kConcertA) / double{kOctave}), seconds);
    // Odd steps are a little quieter, which gives the line a pulse.
    const float gain = step % 2 == 0 ? player.gain : kOffBeatGain * player.gain;
    // The square roots keep the combined power the same wherever the player sits. `pan` must stay
    // within -1 and 1, or a root would be of a negative number.
    left.Add(note->second, gain * std::sqrt(1 - player.pan), step * stepSeconds);
    right.Add(note->second, gain * std::sqrt(1 + player.pan), step * stepSeconds);
}

std::vector<Sound> Sequencer::InHall() const {
    constexpr float kWet = 0.24f;
    return {Sound(left).Reverberate(kWet, 1.0), Sound(right).Reverberate(kWet, 1.09)};
}

} // namespace art
