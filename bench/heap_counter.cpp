// Replaces the global operator new and delete of the benchmark binary (the add-in and the
// stand-ins allocate through them too) to count the bytes they hold.
#include "bench/heap_counter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::ptrdiff_t> held_bytes{0};
std::atomic<std::ptrdiff_t> peak_bytes{0};
std::atomic<bool> counting{true};

// Whether malloc is glibc's own (another one may be preloaded in its place); false until known,
// which asks malloc_usable_size.
const bool glibc_malloc = dlsym(RTLD_DEFAULT, "malloc") == dlsym(RTLD_DEFAULT, "__libc_malloc");

// What malloc_usable_size gives for a block in use. With glibc's malloc it is read from the size
// word of the block's own chunk: malloc_usable_size also reads the next chunk's word to see that
// the block is in use, one more cache line for every allocation and release.
std::size_t usable_size(void* block)
{
    if (!glibc_malloc)
        return malloc_usable_size(block);
    constexpr std::size_t flag_bits = 7, mapped = 2, word = sizeof(std::size_t);
    const std::size_t size_word = static_cast<const std::size_t*>(block)[-1];
    return (size_word & ~flag_bits) - (size_word & mapped ? 2 * word : word);
}

void* counted(void* block)
{
    if (block == nullptr)
        throw std::bad_alloc();
    if (!counting.load(std::memory_order_relaxed))
        return block;
    const auto size = static_cast<std::ptrdiff_t>(usable_size(block));
    const std::ptrdiff_t now = held_bytes.fetch_add(size, std::memory_order_relaxed) + size;
    std::ptrdiff_t peak = peak_bytes.load(std::memory_order_relaxed);
    while (now > peak && !peak_bytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return block;
}

void release(void* block) noexcept
{
    if (block == nullptr)
        return;
    if (counting.load(std::memory_order_relaxed))
        held_bytes.fetch_sub(static_cast<std::ptrdiff_t>(usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

namespace bench::heap {

std::ptrdiff_t held() { return held_bytes.load(std::memory_order_relaxed); }
std::ptrdiff_t peak() { return peak_bytes.load(std::memory_order_relaxed); }
void restart_peak() { peak_bytes.store(held(), std::memory_order_relaxed); }
void count(bool on) { counting.store(on, std::memory_order_relaxed); }

}  // namespace bench::heap

void* operator new(std::size_t size) { return counted(std::malloc(size == 0 ? 1 : size)); }
void* operator new[](std::size_t size) { return counted(std::malloc(size == 0 ? 1 : size)); }
void* operator new(std::size_t size, std::align_val_t align)
{
    const std::size_t alignment = static_cast<std::size_t>(align);
    return counted(std::aligned_alloc(alignment, (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment));
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { release(block); }
// The nothrow forms go through the same blocks, so that every delete frees a block of this
// file's new (std::get_temporary_buffer, for one, asks for memory with std::nothrow).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size, align);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept
{
    return operator new(size, align, tag);
}
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { release(block); }
