// Global memory blocks and streams over them.
#include <win32_gdi_standin.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct block {
    std::vector<unsigned char> bytes;
    int locks = 0;
};

std::mutex mutex;
std::map<HGLOBAL, std::unique_ptr<block>> blocks;

block* find(HGLOBAL memory) {
    auto found = blocks.find(memory);
    return found == blocks.end() ? nullptr : found->second.get();
}

class global_stream final : public IStream {
public:
    global_stream(HGLOBAL memory, bool delete_on_release) : memory_(memory), delete_on_release_(delete_on_release) {}

    ULONG AddRef() override { return ++references_; }

    ULONG Release() override {
        ULONG left = --references_;
        if (left == 0) {
            if (delete_on_release_) GlobalFree(memory_);
            delete this;
        }
        return left;
    }

    HRESULT Read(void* buffer, ULONG size, ULONG* read) override {
        std::lock_guard lock(mutex);
        block* b = find(memory_);
        if (!b || (!buffer && size)) return E_INVALIDARG;
        std::size_t available = position_ < b->bytes.size() ? b->bytes.size() - position_ : 0;
        std::size_t count = std::min<std::size_t>(size, available);
        if (count) std::memcpy(buffer, b->bytes.data() + position_, count);
        position_ += count;
        if (read) *read = static_cast<ULONG>(count);
        return count == size ? S_OK : S_FALSE;
    }

    HRESULT Write(const void* data, ULONG size, ULONG* written) override {
        std::lock_guard lock(mutex);
        block* b = find(memory_);
        if (!b || (!data && size)) return E_INVALIDARG;
        if (b->bytes.size() < position_ + size) b->bytes.resize(position_ + size);
        if (size) std::memcpy(b->bytes.data() + position_, data, size);
        position_ += size;
        if (written) *written = size;
        return S_OK;
    }

private:
    HGLOBAL memory_;
    bool delete_on_release_;
    ULONG references_ = 1;
    std::size_t position_ = 0;
};

}  // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
    auto b = std::make_unique<block>();
    b->bytes.resize(bytes);
    std::lock_guard lock(mutex);
    // The handle is the block record's address, distinct from the bytes' address.
    HGLOBAL handle = b.get();
    blocks[handle] = std::move(b);
    return handle;
}

LPVOID GlobalLock(HGLOBAL memory) {
    std::lock_guard lock(mutex);
    block* b = find(memory);
    if (!b) return nullptr;
    ++b->locks;
    // A zero-size block still has an address to lock.
    if (b->bytes.empty()) b->bytes.reserve(1);
    return b->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL memory) {
    std::lock_guard lock(mutex);
    block* b = find(memory);
    if (!b || b->locks == 0) return FALSE;
    return --b->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
    std::lock_guard lock(mutex);
    if (blocks.erase(memory) == 0) return memory;
    return nullptr;
}

SIZE_T GlobalSize(HGLOBAL memory) {
    std::lock_guard lock(mutex);
    block* b = find(memory);
    return b ? b->bytes.size() : 0;
}

HRESULT CreateStreamOnHGlobal(HGLOBAL memory, BOOL delete_on_release, IStream** stream) {
    if (!stream) return E_INVALIDARG;
    *stream = nullptr;
    if (!memory) memory = GlobalAlloc(GMEM_MOVEABLE, 0);
    {
        std::lock_guard lock(mutex);
        if (!find(memory)) return E_INVALIDARG;
    }
    *stream = new global_stream(memory, delete_on_release != FALSE);
    return S_OK;
}

namespace win32 {

std::size_t live_global_blocks() {
    std::lock_guard lock(mutex);
    return blocks.size();
}

}  // namespace win32
