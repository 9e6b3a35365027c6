// Heap blocks kept for reuse by the controls and window groups of list rows, which pages destroy
// and make again by the thousand: a block one of them frees serves the next of its size, so a
// rebuild asks the heap for nothing (glibc answers a request of a kilobyte or more by sorting
// every block freed since). The blocks go back to the heap when the module is unloaded.
#pragma once

#include <cstddef>

namespace toolkit {

void* take_block(std::size_t size);
void give_block(void* block, std::size_t size) noexcept;

// A base that gives a class, and every class made from it, its heap blocks from the pool.
struct pooled {
    static void* operator new(std::size_t size) { return take_block(size); }
    static void operator delete(void* block, std::size_t size) noexcept { give_block(block, size); }
};

}  // namespace toolkit
