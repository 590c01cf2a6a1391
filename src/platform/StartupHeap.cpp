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

#ifdef CORVALO_STARTUP_HEAP
namespace
{

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
constexpr std::size_t kStartupBytes = std::size_t(3) << 20;
// A little more, so that the allocator's bookkeeping after the block falls
// after the mapped range.
constexpr std::size_t kBlockBytes = kStartupBytes + 4096;
constexpr int kHeapBlockLimit = 4 << 20;
// glibc keeps 16 bytes of bookkeeping before every block, and a block takes
// the size asked for plus 8, rounded up to 16 (on 64-bit systems).
constexpr std::uintptr_t kHeader = 16;
constexpr std::uintptr_t kSizeField = 8;
constexpr std::uintptr_t kMinSpacer = std::uintptr_t(256) << 10;

// The block that puts the start-up's memory on a huge-page boundary. It stays
// allocated for the program's life; it is address space only, its pages are
// never touched.
void* volatile g_spacer = nullptr;

std::uintptr_t roundUp(std::uintptr_t n, std::uintptr_t to)
{
    return (n + to - 1) & ~(to - 1);
}

std::uintptr_t roundDown(std::uintptr_t n, std::uintptr_t to)
{
    return n & ~(to - 1);
}

} // namespace
#endif

void reserveStartupHeap()
{
#ifdef CORVALO_STARTUP_HEAP
    mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, kHeapBlockLimit);

    // The next large block comes from the top of the heap: where that starts
    // (the program break less the top's size), and a spacer before the block
    // so that it starts on a huge-page boundary instead. Nothing is written
    // into the pages to be: a page touched before the advice stays small.
    const auto top = std::uintptr_t(sbrk(0)) - mallinfo2().keepcost;
    const auto next = top + kHeader; // the block's own bookkeeping comes first
    std::uintptr_t boundary = roundUp(next, kHugePage);
    // A large spacer is taken from the top, not from a free block elsewhere.
    if (boundary - next < kMinSpacer)
        boundary += kHugePage;
    void* spacer = std::malloc(boundary - next - kSizeField);

    void* block = std::malloc(kBlockBytes);
    if (!block) {
        std::free(spacer);
        return;
    }
    if (std::uintptr_t(block) == boundary) {
        g_spacer = spacer;
    } else {
        // The allocator placed things otherwise: no boundary, the huge pages
        // that fit inside the block are still had.
        std::free(spacer);
    }

    const auto from = std::uintptr_t(block);
    const auto to = from + kStartupBytes;
    const auto hugeFrom = roundUp(from, kHugePage);
    const auto hugeTo = roundDown(to, kHugePage);
    if (hugeTo > hugeFrom)
        madvise(reinterpret_cast<void*>(hugeFrom), hugeTo - hugeFrom, MADV_HUGEPAGE);
    // An older kernel refuses the advice; the pages then come one by one, as
    // they would have anyway.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto mapFrom = roundUp(from, page);
    const auto mapTo = roundDown(to, page);
    if (mapTo > mapFrom)
        madvise(reinterpret_cast<void*>(mapFrom), mapTo - mapFrom, MADV_POPULATE_WRITE);
    std::free(block); // stays mapped: below the trim threshold
#endif
}
