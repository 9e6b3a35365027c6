// Debug output capture.
#include <win32_standin.h>

#include <mutex>

namespace {

std::mutex mutex;
std::wstring captured;
std::function<void(const std::wstring&)> listener;

}  // namespace

namespace win32 {

std::wstring debug_output() {
    std::lock_guard lock(mutex);
    return captured;
}

void clear_debug_output() {
    std::lock_guard lock(mutex);
    captured.clear();
}

void set_debug_listener(std::function<void(const std::wstring&)> function) {
    std::lock_guard lock(mutex);
    listener = std::move(function);
}

}  // namespace win32

void OutputDebugStringW(LPCWSTR text) {
    if (!text) return;
    std::function<void(const std::wstring&)> call;
    {
        std::lock_guard lock(mutex);
        captured += text;
        call = listener;
    }
    if (call) call(text);
}
