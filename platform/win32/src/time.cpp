// Temp folder, local time and the tick source.
#include "internal.h"

#include <win32_standin.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace {

// Guards the settings below; the functions that read or change them take it.
std::mutex mutex;
// While true, the environment decides the folder and temp_folder is ignored.
bool default_temp = true;
std::optional<std::wstring> temp_folder;
std::optional<SYSTEMTIME> local_time;
// Affects localtime_s alone; GetLocalTime does not look at it.
bool local_time_fails = false;
std::optional<std::int64_t> ticks;

// Works on a copy and must be called with the mutex held. The environment is read anew on each
// call, and an empty TMPDIR counts as unset.
std::optional<std::wstring> current_temp_folder() {
    std::optional<std::wstring> folder = temp_folder;
    if (default_temp) {
        const char* tmpdir = std::getenv("TMPDIR");
        folder = tmpdir && *tmpdir ? win32::detail::from_utf8(tmpdir) : L"/tmp/";
    }
    if (!folder || folder->empty()) return std::nullopt;
    // The result ends in a slash, as callers append file names directly: "/var/tmp" becomes
    // "/var/tmp/".
    if (folder->back() != L'/') *folder += L'/';
    return folder;
}

}  // namespace

namespace win32 {

// Passing nullopt or an empty text means there is no temp folder, and GetTempPathW then returns 0.
void set_temp_path(const std::optional<std::wstring>& folder) {
    std::lock_guard lock(mutex);
    default_temp = false;
    temp_folder = folder;
}

void use_default_temp_path() {
    std::lock_guard lock(mutex);
    default_temp = true;
    temp_folder.reset();
}

void set_local_time(const std::optional<SYSTEMTIME>& time) {
    std::lock_guard lock(mutex);
    local_time = time;
}

void set_local_time_fails(bool fails) {
    std::lock_guard lock(mutex);
    local_time_fails = fails;
}

void set_ticks(const std::optional<std::int64_t>& value) {
    std::lock_guard lock(mutex);
    ticks = value;
}

}  // namespace win32

DWORD GetTempPathW(DWORD size, LPWSTR buffer) {
    std::optional<std::wstring> folder;
    {
        std::lock_guard lock(mutex);
        folder = current_temp_folder();
    }
    if (!folder) return 0;
    // The two results count differently: the needed size includes the terminator, the written
    // length does not. For "/tmp/" a size of 5 returns 6 and leaves the buffer alone, while a size
    // of 6 writes the path and returns 5.
    if (!buffer || size < folder->size() + 1) return static_cast<DWORD>(folder->size() + 1);
    folder->copy(buffer, folder->size());
    buffer[folder->size()] = L'\0';
    return static_cast<DWORD>(folder->size());
}

void GetLocalTime(SYSTEMTIME* time) {
    if (!time) return;
    {
        std::lock_guard lock(mutex);
        // A pinned time is returned field by field as it was set, with no check or correction,
        // week day included.
        if (local_time) {
            *time = *local_time;
            return;
        }
    }
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The time_t above holds whole seconds, so the milliseconds come from the same clock reading
    // to belong to the same instant.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    *time = {static_cast<WORD>(parts.tm_year + 1900), static_cast<WORD>(parts.tm_mon + 1),
             static_cast<WORD>(parts.tm_wday),        static_cast<WORD>(parts.tm_mday),
             static_cast<WORD>(parts.tm_hour),        static_cast<WORD>(parts.tm_min),
             static_cast<WORD>(parts.tm_sec),         static_cast<WORD>(millis)};
}

int localtime_s(std::tm* result, const std::time_t* time) {
    std::optional<SYSTEMTIME> pinned;
    bool fails;
    {
        // Both settings are copied under one lock, so that the rest works on a matching pair
        // without holding it.
        std::lock_guard lock(mutex);
        pinned = local_time;
        fails = local_time_fails;
    }
    // On failure the fields are filled with -1 before EINVAL is returned, so a caller that ignores
    // the error does not see a plausible date.
    if (result && (fails || !time)) {
        result->tm_sec = result->tm_min = result->tm_hour = result->tm_mday = result->tm_mon = -1;
        result->tm_year = result->tm_wday = result->tm_yday = result->tm_isdst = -1;
    }
    if (!result || !time || fails) return EINVAL;
    // With a pinned time, the value behind the time pointer is not used, though a null pointer
    // still fails.
    if (!pinned) return localtime_r(time, result) ? 0 : EINVAL;
    std::tm parts{};
    // tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    parts.tm_year = pinned->wYear - 1900;
    parts.tm_mon = pinned->wMonth - 1;
    parts.tm_mday = pinned->wDay;
    parts.tm_hour = pinned->wHour;
    parts.tm_min = pinned->wMinute;
    parts.tm_sec = pinned->wSecond;
    // timegm may rewrite its argument, so it gets a copy and the pinned date and time stay as they
    // were set.
    std::tm normalised = parts;
    timegm(&normalised);  // week day and year day of the pinned date
    parts.tm_wday = normalised.tm_wday;
    parts.tm_yday = normalised.tm_yday;
    *result = parts;
    return 0;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    if (!count) return FALSE;
    std::lock_guard lock(mutex);
    if (ticks) {
        count->QuadPart = *ticks;
    } else {
        using hundred_ns = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
        // Counts in steps of 100 ns, which must agree with the frequency below: a difference of
        // 25,000,000 is 2.5 seconds. Pinned ticks are taken to be in the same unit.
        count->QuadPart = std::chrono::duration_cast<hundred_ns>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (!frequency) return FALSE;
    frequency->QuadPart = 10'000'000;
    return TRUE;
}
