// The virtual virtual_now and the window timers that run on it.
#include "internal.h"

#include <win32_standin.h>

#include <algorithm>
#include <ctime>

namespace {

struct timer {
    HWND window;
    UINT_PTR id;
    DWORD period;
    DWORD due;
    TIMERPROC procedure;
    std::uint64_t order;
};

DWORD virtual_now = 0;
std::vector<timer> timers;
std::uint64_t last_order = 0;
UINT_PTR last_free_id = 0;

SYSTEMTIME add_milliseconds(SYSTEMTIME time, DWORD milliseconds) {
    std::tm parts{};
    parts.tm_year = time.wYear - 1900;
    parts.tm_mon = time.wMonth - 1;
    parts.tm_mday = time.wDay;
    parts.tm_hour = time.wHour;
    parts.tm_min = time.wMinute;
    parts.tm_sec = time.wSecond;
    const long long total = time.wMilliseconds + static_cast<long long>(milliseconds);
    parts.tm_sec += static_cast<int>(total / 1000);
    const std::time_t seconds = timegm(&parts);
    std::tm normal{};
    gmtime_r(&seconds, &normal);
    return {static_cast<WORD>(normal.tm_year + 1900), static_cast<WORD>(normal.tm_mon + 1),
            static_cast<WORD>(normal.tm_wday),        static_cast<WORD>(normal.tm_mday),
            static_cast<WORD>(normal.tm_hour),        static_cast<WORD>(normal.tm_min),
            static_cast<WORD>(normal.tm_sec),         static_cast<WORD>(total % 1000)};
}

}  // namespace

namespace ui::detail {

DWORD now_ms() { return virtual_now; }

bool take_due_timer(MSG& msg) {
    auto due = timers.end();
    for (auto at = timers.begin(); at != timers.end(); ++at) {
        if (at->due > virtual_now || (at->window && !IsWindow(at->window))) continue;
        if (due == timers.end() || at->due < due->due || (at->due == due->due && at->order < due->order)) due = at;
    }
    if (due == timers.end()) return false;
    due->due = virtual_now + due->period;
    msg = MSG{due->window, WM_TIMER, due->id, reinterpret_cast<LPARAM>(due->procedure), virtual_now, {}};
    GetCursorPos(&msg.pt);
    return true;
}

void drop_timers(HWND handle) {
    std::erase_if(timers, [handle](const timer& t) { return t.window == handle; });
}

void reset_timers() {
    timers.clear();
    virtual_now = 0;
}

}  // namespace ui::detail

UINT_PTR SetTimer(HWND handle, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
    if (handle && !IsWindow(handle)) return 0;
    if (!handle) id = ++last_free_id;
    const DWORD period = std::max<DWORD>(elapse, 10);
    auto found = std::find_if(timers.begin(), timers.end(),
                              [&](const timer& t) { return t.window == handle && t.id == id; });
    if (found != timers.end()) {
        found->period = period;
        found->due = virtual_now + period;
        found->procedure = procedure;
    } else {
        timers.push_back({handle, id, period, virtual_now + period, procedure, ++last_order});
    }
    return id;
}

BOOL KillTimer(HWND handle, UINT_PTR id) {
    const auto removed =
        std::erase_if(timers, [&](const timer& t) { return t.window == handle && t.id == id; });
    return removed ? TRUE : FALSE;
}

namespace ui {

void advance_clock(DWORD milliseconds) {
    virtual_now += milliseconds;
    LARGE_INTEGER ticks;
    QueryPerformanceCounter(&ticks);
    win32::set_ticks(ticks.QuadPart + static_cast<std::int64_t>(milliseconds) * 10'000);
    SYSTEMTIME local;
    GetLocalTime(&local);
    win32::set_local_time(add_milliseconds(local, milliseconds));
}

DWORD clock_ms() { return virtual_now; }

std::vector<window_timer> window_timers(HWND window) {
    std::vector<const timer*> own;
    for (const timer& t : timers)
        if (t.window == window) own.push_back(&t);
    std::sort(own.begin(), own.end(), [](const timer* a, const timer* b) { return a->order < b->order; });
    std::vector<window_timer> result;
    for (const timer* t : own) result.push_back({t->id, t->period});
    return result;
}

}  // namespace ui
