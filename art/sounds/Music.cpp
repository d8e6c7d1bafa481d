/*
 * Holds the game's four pieces of music as text and plays them into a Sequencer. Battle and Menu
 * lay four strains end to end, moving `bar` on by kStrainBars after each, and give the final count
 * to FinishLoop, so the loop is as long as the written music. The rhythm helpers add bass, chords
 * and drums beneath a strain, while the callers add melody and colour. Win and Loss are short
 * jingles that end through Finish and ring out instead of repeating.
 */
#include "sounds/Music.h"

#include "sounds/Sequencer.h"

namespace art::music {
namespace {

using namespace band;

/// Eight bars of melody with their chords.
struct Strain {
    std::string_view melody;
    std::string_view chords;
};
// Each strain needs this many bars in both its lines. Accompany plays one bar for each bar of
// chords, while the drums run for this count whatever the text holds.
constexpr int kStrainBars = 8;

// Eight words to a bar, to suit Battle's Sequencer. The first melody literal ends in "|" because
// adjacent literals are joined: without it the fourth and fifth bars would merge into one of 16
// words, and reading them would throw.
constexpr Strain kGalop = {
    "G5 F#5 G5 E5 - C5 E5 G5 | A5 G#5 A5 G5 - - E5 . | F5 E5 F5 D5 - B4 D5 F5 | G5 F#5 G5 F5 - - D5 . |"
    "G5 F#5 G5 E5 - C5 E5 G5 | C#6 - A5 - G5 - E5 . | F#5 A5 D6 C6 - A5 F#5 D5 | G5 . G5 F#5 F5 E5 D5 F5",
    "C | C | G7 | G7 | C | A7 | D7 | G7"};
// Opens with the same four bars as kGalop, then turns to a close on C. "F F#dim" changes chord
// halfway, at step 4 of 8.
constexpr Strain kGalopAnswer = {
    "G5 F#5 G5 E5 - C5 E5 G5 | A5 G#5 A5 G5 - - E5 . | F5 E5 F5 D5 - B4 D5 F5 | G5 F#5 G5 F5 - - D5 . |"
    "E5 G5 C6 Bb5 - G5 E5 C5 | A5 - C6 - D#6 - C6 A5 | G5 C6 E6 C6 D6 B5 G5 B5 | C6 . G5 . C6 . . .",
    "C | C | G7 | G7 | C7 | F F#dim | C G7 | C"};
constexpr Strain kVillain = {
    "A4 - - C5 E5 - A5 - | G#5 - - E5 B4 - - . | B4 - - D5 E5 - G#5 - | A5 - - E5 C5 - - . |"
    "D5 - - F5 A5 - D6 - | C6 - - A5 E5 - - . | D#5 F#5 B5 A5 - F#5 D#5 F#5 | E5 . E5 F5 E5 . . .",
    "Am | E7 | E7 | Am | Dm | Am | B7 | E7"};
// The closing G7 leads back to the C chord that opens kGalop when the loop restarts.
constexpr Strain kVillainAnswer = {
    "A4 - - C5 E5 - A5 - | G#5 - - E5 B4 - - . | B4 - - D5 E5 - G#5 - | A5 - - E5 C5 - - . |"
    "F5 - - A5 C6 - A5 - | G5 - - E5 C5 - E5 - | D5 F#5 A5 C6 - A5 F#5 A5 | G5 . B4 C5 D5 D#5 E5 F5",
    "Am | E7 | E7 | Am | F | C | D7 | G7"};

// The waltz strains have six words to a bar, two for each of the three beats.
constexpr Strain kWaltz = {
    "A4 - C5 - F5 - | A5 - - G#5 A5 - | Bb5 - - - G5 - | D5 - - - . . |"
    "G4 - C5 - E5 - | G5 - - F#5 G5 - | A5 - - - F5 - | C5 - - - . .",
    "F | F | Gm | Gm | C7 | C7 | F | F"};
// The run down in the last bar, over F7, leads into the Bb that opens kCarousel.
constexpr Strain kWaltzAnswer = {
    "A4 - C5 - F5 - | A5 - - G#5 A5 - | D6 - - - Bb5 - | F5 - - - G5 - |"
    "A5 - C6 - A5 - | G5 - - D5 E5 - | F5 - - - - - | . . F5 Eb5 D5 C5",
    "F | F7 | Bb | Bbm | F | C7 | F | F7"};
constexpr Strain kCarousel = {
    "D5 F5 Bb5 - Bb5 - | C6 Bb5 G5 - E5 - | C5 E5 A5 - A5 - | Bb5 A5 F5 - D5 - |"
    "Bb4 D5 G5 - G5 - | A5 G5 E5 - C5 - | F5 - A5 - C6 - | Eb6 - - - . .",
    "Bb | C7 | Am | Dm | Gm | C7 | F | F7"};
// Ends on C7, which leads back to the F of kWaltz at the start of the loop.
constexpr Strain kCarouselAnswer = {
    "D5 F5 Bb5 - Bb5 - | C6 Bb5 G5 - E5 - | C5 E5 A5 - A5 - | Bb5 A5 F5 - D5 - |"
    "B4 D5 G5 - F5 - | A5 - G5 - D5 - | E5 - G5 - C6 - | Bb5 - G5 E5 C5 Bb4",
    "Bb | C7 | Am | Dm | G7 | G7 | C | C7"};

/// Oom-pah bass and off-beat chords over drums that open with a crash and close with a roll.
void GalopRhythm(Sequencer& tune, int bar, const Strain& strain, std::string_view bassFigure) {
    // Chord roots lie between 52 and 63, so an octave of -1 puts the tuba's roots at 40 to 51,
    // clear of the melody.
    tune.Accompany(bar, {Tuba, 0.5f, 0, -1, 0.8}, strain.chords, bassFigure);
    tune.Accompany(bar, {Banjo, 0.2f, -0.5f}, strain.chords, ". x . x . x . x");
    tune.Drum(bar, 1, Cymbal(), 0.3f, "X");
    tune.Drum(bar, kStrainBars, BassDrum(), 0.75f, "X.X.X.X.");
    // Sixteen characters share a bar of eight steps, so the hi-hat and snare move in half steps.
    tune.Drum(bar, kStrainBars, HiHat(), 0.2f, "x.Xxx.X.x.Xxx.X.");
    // Stops one bar short, because the roll on the next line has the last bar to itself.
    tune.Drum(bar, kStrainBars - 1, Snare(), 0.5f, "....X.......X..x");
    tune.Drum(bar + kStrainBars - 1, 1, Snare(), 0.5f, "....X...XxxxXxXX");
}

void WaltzRhythm(Sequencer& tune, int bar, const Strain& strain) {
    // Held for two steps with a legato of 0.6, the bass sounds for 1.6 steps, or 0.32 seconds at
    // Menu's tempo.
    tune.Accompany(bar, {Tuba, 0.42f, 0, -1, 0.6}, strain.chords, "1 - . . . .");
    tune.Accompany(bar, {Accordion, 0.13f, -0.45f}, strain.chords, ". . x . x .");
    // Three characters make each one a whole beat of two steps.
    tune.Drum(bar, kStrainBars, BassDrum(), 0.3f, "X..");
    tune.Drum(bar, kStrainBars, Brush(), 0.12f, "..X.Xx");
}

} // namespace

// The loop is 32 bars of 8 steps of 0.19 seconds, or 48.64 seconds.
std::vector<Sound> Battle() {
    Sequencer tune(0.19, 8);
    int bar = 0;
    for (const Strain& strain : {kGalop, kGalopAnswer}) {
        GalopRhythm(tune, bar, strain, "1 . 5 . 1 . 5 .");
        tune.Melody(bar, {Calliope, 0.48f, 0.1f, 0, 0.7}, strain.melody);
        tune.Melody(bar, {Xylophone, 0.2f, 0.5f}, strain.melody);
        bar += kStrainBars;
    }
    // Here kStrainBars is a starting bar: bar 8, where kGalopAnswer begins. The trumpet's chords
    // therefore join only for the second strain.
    tune.Accompany(kStrainBars, {Trumpet, 0.13f, -0.3f, 0, 0.6}, kGalopAnswer.chords, "x - . x . . . .");
    for (const Strain& strain : {kVillain, kVillainAnswer}) {
        GalopRhythm(tune, bar, strain, "1 1 5 1 1 1 5 3");
        tune.Melody(bar, {Trumpet, 0.62f, 0.1f, -1}, strain.melody);
        tune.Accompany(bar, {Xylophone, 0.16f, 0.55f, 2}, strain.chords, "1 3 5 8 5 3 5 3");
        tune.Drum(bar, kStrainBars, WoodBlock(), 0.14f, "...x..X.");
        bar += kStrainBars;
    }
    // After the loop `bar` is 32, so this starts at bar 24 and doubles the last strain alone.
    tune.Melody(bar - kStrainBars, {Calliope, 0.3f, -0.2f}, kVillainAnswer.melody);
    return tune.FinishLoop(bar);
}

// The loop is 32 bars of 6 steps of 0.2 seconds, or 38.4 seconds.
std::vector<Sound> Menu() {
    Sequencer tune(0.2, 6);
    int bar = 0;
    for (const Strain& strain : {kWaltz, kWaltzAnswer}) {
        WaltzRhythm(tune, bar, strain);
        tune.Melody(bar, {Calliope, 0.36f, 0.1f}, strain.melody);
        bar += kStrainBars;
    }
    tune.Accompany(kStrainBars, {MusicBox, 0.1f, 0.55f, 2}, kWaltzAnswer.chords, ". 1 3 5 8 5");
    for (const Strain& strain : {kCarousel, kCarouselAnswer}) {
        WaltzRhythm(tune, bar, strain);
        tune.Melody(bar, {MusicBox, 0.4f, 0.25f}, strain.melody);
        // One held third for each chord gives a slow inner voice under the music box.
        tune.Accompany(bar, {Calliope, 0.12f, -0.2f}, strain.chords, "3 - - - - -");
        tune.Drum(bar, kStrainBars, WoodBlock(), 0.08f, ".xX");
        bar += kStrainBars;
    }
    tune.Melody(bar - kStrainBars, {Accordion, 0.26f, -0.1f, -1}, kCarouselAnswer.melody);
    return tune.FinishLoop(bar);
}

std::vector<Sound> Win() {
    constexpr std::string_view kFanfare = "G4 C5 E5 G5 - E5 | Ab5 - Ab5 Bb5 - Bb5 | C6 - - - - -";
    constexpr std::string_view kChords = "C | Ab Bb | C";
    Sequencer jingle(0.115, 6);
    jingle.Melody(0, {Trumpet, 0.6f}, kFanfare);
    jingle.Melody(0, {Xylophone, 0.25f, 0.4f}, kFanfare);
    jingle.Melody(2, {MusicBox, 0.22f, 0.5f}, "C6 E6 G6 C7 G6 C7");
    // The second chord stroke falls on step 3 of 6, just where "Ab Bb" changes chord, so each
    // stroke gets its own chord.
    jingle.Accompany(0, {Trumpet, 0.2f, -0.4f}, kChords, "x - - x - -");
    jingle.Accompany(0, {Tuba, 0.45f, 0, -1}, kChords, "1 - - 1 - -");
    jingle.Drum(0, 2, Snare(), 0.3f, "X.xxx.X.xxxx");
    jingle.Drum(2, 1, BassDrum(), 0.7f, "X");
    jingle.Drum(2, 1, Cymbal(), 0.35f, "X");
    return jingle.Finish();
}

std::vector<Sound> Loss() {
    Sequencer jingle(0.18, 6);
    jingle.Melody(0, {Trumpet, 0.6f, 0.1f, 0, 0.7}, "G4 - F#4 - F4 - | Eb4 - - - - .");
    // Follows the trumpet in the same rhythm, four semitones below it and then three below for the
    // final note.
    jingle.Melody(0, {Accordion, 0.25f, -0.4f, 0, 0.7}, "Eb4 - D4 - Db4 - | C4 - - - - .");
    jingle.Melody(1, {Tuba, 0.5f}, "C3 - - G2 C2 -");
    // Each character lasts two steps, so the loud stroke lands on step 4, together with the tuba's
    // low C2.
    jingle.Drum(1, 1, BassDrum(), 0.5f, "x.X");
    return jingle.Finish();
}

} // namespace art::music
