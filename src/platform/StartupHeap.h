#pragma once

// Maps the memory the start-up will use in one go, before it is needed.
//
// On a virtual machine the first touch of each fresh page of memory traps to
// the host, and those traps are the dearest part of start-up: 9 to 12 us a
// page on the machines we measure on. The start-up allocates about 3 MB (the
// widgets, the fonts' caches and the main window's back buffer), so the heap
// is grown by 3 MB and mapped at once: the first 2 MB as one transparent huge
// page (one trap for all of it), the rest in small pages in the same system
// call (which still saves the kernel's half of each trap). The allocations
// that follow land on memory that is already there. Where huge pages are not
// to be had, all of it comes in small pages.
//
// Also: blocks up to 4 MB are taken from the heap (the back buffer is one),
// and up to 4 MB free at its top stay mapped rather than going back to the
// system at every free. Call it first thing, before the application object.
// Does nothing where the C library or the kernel cannot do it (and under the
// address sanitizer, which has its own allocator).
void reserveStartupHeap();
