#pragma once

#include <vector>

#include "sounds/Sound.h"

/// The tunes and jingles, each as a left and a right channel.
namespace art::music {

/// A circus galop in C, with a villain's strain in A minor.
std::vector<Sound> Battle();
/// A carousel waltz in F.
std::vector<Sound> Menu();
std::vector<Sound> Win();
std::vector<Sound> Loss();

} // namespace art::music
