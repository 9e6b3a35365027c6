#include "utility/shared_text.h"

#include <mutex>
#include <unordered_map>

namespace utility {

namespace {

// Set when the pool is destroyed (at exit or when the library is unloaded); plain data, so a
// text held by a static that outlives the pool can still read it.
bool pool_gone = false;

// Every text some shared_text holds, each once; a text leaves when its last holder lets go.
struct shared_text_pool {
    std::mutex mutex;
    std::unordered_map<std::wstring, std::weak_ptr<const std::wstring>> texts;
    ~shared_text_pool() { pool_gone = true; }
};

shared_text_pool& text_pool() {
    static shared_text_pool pool;
    return pool;
}

void release_shared_text(const std::wstring* text) {
    if (pool_gone) {
        delete text;
        return;
    }
    auto& pool = text_pool();
    {
        const std::lock_guard<std::mutex> lock(pool.mutex);
        const auto found = pool.texts.find(*text);
        // A newer copy of the same characters may have taken the entry meanwhile.
        if (found != pool.texts.end() && found->second.expired())
            pool.texts.erase(found);
    }
    delete text;
}

std::shared_ptr<const std::wstring> pooled_text(const std::wstring& text) {
    if (pool_gone) return std::make_shared<const std::wstring>(text);
    auto& pool = text_pool();
    const std::lock_guard<std::mutex> lock(pool.mutex);
    auto& entry = pool.texts[text];
    if (auto held = entry.lock()) return held;
    std::shared_ptr<const std::wstring> made(new std::wstring(text), release_shared_text);
    entry = made;
    return made;
}

}  // namespace

shared_text::shared_text() : text_(pooled_text(std::wstring())) {}
shared_text::shared_text(const std::wstring& text) : text_(pooled_text(text)) {}
shared_text::shared_text(const wchar_t* text) : text_(pooled_text(text ? text : L"")) {}

shared_text& shared_text::operator=(const std::wstring& text) {
    text_ = pooled_text(text);
    return *this;
}

shared_text& shared_text::operator=(const wchar_t* text) {
    text_ = pooled_text(text ? text : L"");
    return *this;
}

}  // namespace utility
