#pragma once

// Maps the memory the start-up will use in one go, before it is needed.
//
// On a virtual machine the first touch of each fresh page of memory traps to
// the host, and those traps are the dearest part of start-up: about 9 us a
// page on the machines we measure on, where mapping a range in one system call
// costs about 0.5 us a page. The start-up allocates about 3 MB (the widgets,
// the fonts' caches and the main window's back buffer), so the heap is grown
// by that much and its pages are mapped at once; the allocations that follow
// land on pages that are already there.
//
// Also: blocks up to 4 MB are taken from the heap (the back buffer is one),
// and up to 4 MB free at its top stay mapped rather than going back to the
// system at every free. Call it first thing, before the application object.
// Does nothing where the C library or the kernel cannot do it (and under the
// address sanitizer, which has its own allocator).
void reserveStartupHeap();
