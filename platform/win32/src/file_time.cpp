// Files opened for their times: CreateFileW, GetFileTime and CloseHandle over the real file
// system, with times that a test can fix or switch off.
#include "internal.h"

#include <win32_standin.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <mutex>

namespace {

std::mutex mutex;
bool unavailable = false;
std::map<std::wstring, win32::file_times> fixed;

struct open_file {
    int descriptor = -1;
    std::wstring path;
};

constexpr std::uint64_t epoch_offset_seconds = 11644473600ull;

std::uint64_t ticks_of(std::int64_t seconds, std::int64_t nanoseconds)
{
    return static_cast<std::uint64_t>(seconds + static_cast<std::int64_t>(epoch_offset_seconds)) * 10000000ull +
           static_cast<std::uint64_t>(nanoseconds / 100);
}

void put(FILETIME* target, std::uint64_t ticks)
{
    if (!target)
        return;
    target->dwLowDateTime = static_cast<DWORD>(ticks & 0xffffffffu);
    target->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
}

}  // namespace

namespace win32 {

void set_file_times_unavailable(bool value)
{
    std::lock_guard lock(mutex);
    unavailable = value;
}

void set_file_times(const std::wstring& path, const std::optional<file_times>& times)
{
    std::lock_guard lock(mutex);
    if (times)
        fixed[path] = *times;
    else
        fixed.erase(path);
}

void clear_file_times()
{
    std::lock_guard lock(mutex);
    unavailable = false;
    fixed.clear();
}

}  // namespace win32

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE)
{
    if (!path || access != GENERIC_READ || disposition != OPEN_EXISTING)
        return INVALID_HANDLE_VALUE;
    const std::string name = win32::detail::to_utf8(path);
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return INVALID_HANDLE_VALUE;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(descriptor);
        return INVALID_HANDLE_VALUE;
    }
    return new open_file{descriptor, path};
}

BOOL GetFileTime(HANDLE handle, FILETIME* creation, FILETIME* last_access, FILETIME* last_write)
{
    if (!handle || handle == INVALID_HANDLE_VALUE)
        return FALSE;
    const auto* file = static_cast<const open_file*>(handle);
    {
        std::lock_guard lock(mutex);
        if (unavailable)
            return FALSE;
        if (const auto found = fixed.find(file->path); found != fixed.end()) {
            put(creation, found->second.creation);
            put(last_access, found->second.last_write);
            put(last_write, found->second.last_write);
            return TRUE;
        }
    }
    struct statx status {};
    if (::statx(file->descriptor, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &status) != 0)
        return FALSE;
    const bool born = (status.stx_mask & STATX_BTIME) != 0;
    const auto& birth = born ? status.stx_btime : status.stx_ctime;
    put(creation, ticks_of(birth.tv_sec, birth.tv_nsec));
    put(last_access, ticks_of(status.stx_atime.tv_sec, status.stx_atime.tv_nsec));
    put(last_write, ticks_of(status.stx_mtime.tv_sec, status.stx_mtime.tv_nsec));
    return TRUE;
}

BOOL CloseHandle(HANDLE handle)
{
    if (!handle || handle == INVALID_HANDLE_VALUE)
        return FALSE;
    std::unique_ptr<open_file> file(static_cast<open_file*>(handle));
    ::close(file->descriptor);
    return TRUE;
}
