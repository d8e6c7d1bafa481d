/*
 * Converts counters of the kernel and the C library into megabytes.
 */
#include "playtest/Memory.h"

#include <malloc.h>
#include <sys/resource.h>

namespace playtest {

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes.
    return double(usage.ru_maxrss) / 1024;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps separately are counted apart from the others, so both are added.
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

} // namespace playtest
