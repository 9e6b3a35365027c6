#include "ui/toolkit/pooled.h"

#include <array>
#include <new>
#include <vector>

namespace toolkit {

namespace {

// Under AddressSanitizer every block comes from the heap and goes back to it, so that a control
// used after its row freed it is still caught.
#ifdef TORVANE_ADDRESS_SANITIZER
constexpr bool pool_off = true;
#else
constexpr bool pool_off = false;
#endif

constexpr std::size_t block_step = 16;
constexpr std::size_t largest_kept = 4096;

std::size_t size_class(std::size_t size) { return (size + block_step - 1) / block_step; }

// Set when the pool is destroyed (at exit or when the library is unloaded); plain data, so a
// block freed by a static that outlives the pool goes straight back to the heap.
bool pool_gone = false;

// The free blocks of each size class, the last freed first.
struct block_pool {
    std::array<std::vector<void*>, largest_kept / block_step + 1> free;
    ~block_pool()
    {
        pool_gone = true;
        for (const auto& blocks : free)
            for (void* block : blocks)
                ::operator delete(block);
    }
};

block_pool& pool()
{
    static block_pool kept;
    return kept;
}

}  // namespace

void* take_block(std::size_t size)
{
    if (pool_off || size > largest_kept || pool_gone)
        return ::operator new(size);
    std::vector<void*>& blocks = pool().free[size_class(size)];
    if (blocks.empty())
        return ::operator new(size_class(size) * block_step);
    void* block = blocks.back();
    blocks.pop_back();
    return block;
}

void give_block(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (pool_off || size > largest_kept || pool_gone) {
        ::operator delete(block);
        return;
    }
    try {
        pool().free[size_class(size)].push_back(block);
    } catch (const std::bad_alloc&) {
        ::operator delete(block);
    }
}

}  // namespace toolkit
