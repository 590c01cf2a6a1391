#include "platform/StartupHeap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define CORVALO_STARTUP_HEAP 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14
#endif
#endif

void reserveStartupHeap()
{
#ifdef CORVALO_STARTUP_HEAP
    constexpr std::size_t kStartupBytes = std::size_t(3) << 20;
    constexpr int kHeapBlockLimit = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, kHeapBlockLimit);

    void* block = std::malloc(kStartupBytes);
    if (!block)
        return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto from = (std::uintptr_t(block) + page - 1) & ~(page - 1);
    const auto to = (std::uintptr_t(block) + kStartupBytes) & ~(page - 1);
    // An older kernel refuses the advice; the pages then come one by one, as
    // they would have anyway.
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    std::free(block); // stays mapped: below the trim threshold
#endif
}
