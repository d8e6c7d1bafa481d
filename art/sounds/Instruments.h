#pragma once

#include "sounds/Sound.h"

/// The circus band.
namespace art::band {

/// Plays one note, held for `seconds`. It may ring on for longer.
using Instrument = Sound (*)(double hertz, double seconds);

Sound Calliope(double hertz, double seconds);
Sound Trumpet(double hertz, double seconds);
Sound Accordion(double hertz, double seconds);
Sound Tuba(double hertz, double seconds);
Sound Banjo(double hertz, double seconds);
Sound Xylophone(double hertz, double seconds);
Sound MusicBox(double hertz, double seconds);

Sound BassDrum();
Sound Snare();
Sound HiHat();
Sound Brush();
Sound Cymbal();
Sound WoodBlock();

} // namespace art::band
