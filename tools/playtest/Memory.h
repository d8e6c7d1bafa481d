#pragma once
// How much memory this process uses.

namespace playtest {

/// The most that has been in RAM at once, libraries and the graphics driver included.
double PeakResidentMegabytes();
/// What is allocated and not yet freed. It is 0 under a sanitizer, which has an allocator of its own.
double HeapMegabytes();

} // namespace playtest
