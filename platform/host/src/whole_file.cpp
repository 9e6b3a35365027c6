#include <torvane/whole_file.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace host {

int create_exclusive_file(const std::filesystem::path& path, bool read_back)
{
    return ::open(path.c_str(), (read_back ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                  0666);
}

bool write_all(int descriptor, std::string_view bytes, int& failure)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            failure = written < 0 ? errno : EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string write_failure_reason(int failure)
{
    return failure == not_a_regular_file ? "it is not a regular file" : std::generic_category().message(failure);
}

std::string write_failure_text(const whole_file_write& made)
{
    std::string text = write_failure_reason(made.failure);
    if (!made.kept.empty())
        text += "; the file is cut, its new bytes are in '" + made.kept.string() + "'";
    return text;
}

namespace whole_file {

namespace fs = std::filesystem;

// Tries before a write gives up on finding a free temporary name.
constexpr int temporary_name_tries = 100;

// The renamed entry reaches the disk with its folder.
void sync_folder(const fs::path& folder)
{
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// A temporary of this write's own beside `target`: "<target>.writing-<process>-<count>",
// created exclusively. -1, with errno set, when none can be made.
int create_temporary(const fs::path& target, fs::path& temporary)
{
    static std::atomic<unsigned> count{0};
    for (int tries = 0; tries < temporary_name_tries; ++tries) {
        temporary = target;
        temporary += ".writing-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
        const int descriptor = create_exclusive_file(temporary);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// The process of a temporary's name "<file>.writing-<process>-<count>", 0 when the name is
// of another form or the process is this one.
long temporary_process(const std::string& name)
{
    const std::size_t marker = name.rfind(".writing-");
    if (marker == std::string::npos || marker == 0)
        return 0;
    const std::string rest = name.substr(marker + std::string_view(".writing-").size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || rest.find_first_not_of("0123456789-") != std::string::npos)
        return 0;
    const long process = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
    return process == ::getpid() ? 0 : process;
}

// The temporaries of other processes in each folder this process writes in, looked for once,
// at the folder's first write: a write that a killed process left stays until then, and a
// folder of many files is not listed at every write.
class left_temporaries {
public:
    // The names of `target`'s temporaries found in its folder, taken from the record.
    std::vector<std::string> take(const fs::path& target)
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        auto [place, first] = found_.try_emplace(folder.string());
        if (first)
            place->second = look_through(folder);
        const std::string start = target.filename().string() + ".writing-";
        std::vector<std::string> taken;
        std::erase_if(place->second, [&](const std::string& name) {
            if (name.compare(0, start.size(), start) != 0)
                return false;
            taken.push_back(name);
            return true;
        });
        return taken;
    }

private:
    static std::vector<std::string> look_through(const fs::path& folder)
    {
        std::vector<std::string> names;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            std::string name = entry.path().filename().string();
            if (temporary_process(name) > 0)
                names.push_back(std::move(name));
        }
        return names;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, std::vector<std::string>> found_;
};

// Removes the temporaries of `target` that a write killed part way left: those named
// "<target>.writing-<process>-<count>" whose process is gone, of the ones the process found in
// the folder at its first write there.
void remove_left_temporaries(const fs::path& target)
{
    static left_temporaries record;
    const fs::path folder = target.parent_path();
    std::error_code error;
    for (const std::string& name : record.take(target)) {
        const fs::path entry = folder / name;
        const long process = temporary_process(name);
        if (fs::is_regular_file(fs::symlink_status(entry, error)) && ::kill(static_cast<pid_t>(process), 0) != 0 &&
            errno == ESRCH)
            fs::remove(entry, error);
    }
}

// Closes a file written; a forced one reaches the disk first. False, with `failure`, when a
// step fails or `written` is false.
bool close_written(int descriptor, bool written, disk_sync sync, int& failure)
{
    if (written && sync == disk_sync::forced && ::fsync(descriptor) != 0) {
        failure = errno;
        written = false;
    }
    if (::close(descriptor) != 0 && written) {
        failure = errno;
        written = false;
    }
    return written;
}

// Makes sure the file open at `descriptor` has the room for `size` bytes before a byte of it
// changes: the blocks reserved (its size kept), or, where the file system reserves none, as
// many bytes free on it as the file grows by. False, with `failure`, when the room is not there.
bool reserve_room(int descriptor, const struct stat& old, std::size_t size, int& failure)
{
    if (size == 0)
        return true;
    if (::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0)
        return true;
    if (errno != EOPNOTSUPP) {
        failure = errno;
        return false;
    }
    struct statvfs room {};
    if (::fstatvfs(descriptor, &room) != 0) {
        failure = errno;
        return false;
    }
    const auto grows = size > static_cast<std::size_t>(old.st_size) ? size - static_cast<std::size_t>(old.st_size) : 0;
    if (static_cast<unsigned long long>(room.f_bavail) * room.f_frsize < grows) {
        failure = ENOSPC;
        return false;
    }
    return true;
}

// Writes `bytes` into the file `target` itself, which must still be the file `old` names,
// under an exclusive lock that another writer may not hold. `started` tells whether a byte of
// the file may have changed.
bool write_in_place(const fs::path& target, const struct stat& old, std::string_view bytes, disk_sync sync,
                    int& failure, bool& started)
{
    started = false;
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        failure = errno;
        return false;
    }
    struct stat now {};
    bool written = ::fstat(descriptor, &now) == 0;
    if (!written)
        failure = errno;
    else if (!S_ISREG(now.st_mode) || now.st_dev != old.st_dev || now.st_ino != old.st_ino) {
        failure = EAGAIN;  // replaced since it was looked at
        written = false;
    } else if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        failure = errno;
        written = false;
    }
    if (written)
        written = reserve_room(descriptor, old, bytes.size(), failure);
    if (written) {
        started = true;
        // A signal that would end the process (an interrupt, a termination, a hang-up) waits
        // until the file is whole; only SIGKILL, which nothing can hold, still cuts it.
        sigset_t every{}, before{};
        ::sigfillset(&every);
        ::pthread_sigmask(SIG_BLOCK, &every, &before);
        written = write_all(descriptor, bytes, failure);
        if (written && ::ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0) {
            failure = errno;
            written = false;
        }
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    return close_written(descriptor, written, sync, failure);
}

}  // namespace whole_file

whole_file_write write_whole_file(const std::filesystem::path& path, std::string_view bytes, disk_sync sync)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target = path;
    if (fs::is_symlink(target, error))
        if (fs::path resolved = fs::canonical(target, error); !error)
            target = resolved;

    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    // A device, a FIFO or a socket is never replaced nor written to; no rename replaces a folder.
    if (existed && S_ISDIR(old.st_mode))
        return {EISDIR, {}};
    if (existed && !S_ISREG(old.st_mode))
        return {not_a_regular_file, {}};
    // The user must be able to write the file itself, as an in-place write would need.
    if (existed && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return {errno, {}};

    whole_file::remove_left_temporaries(target);
    int failure = 0;
    fs::path temporary;
    const int descriptor = whole_file::create_temporary(target, temporary);
    if (descriptor < 0)
        return {errno, {}};
    bool written = write_all(descriptor, bytes, failure);
    struct stat made {};
    if (written && existed && ::fchmod(descriptor, old.st_mode & 07777) != 0) {
        failure = errno;
        written = false;
    }
    if (written && ::fstat(descriptor, &made) != 0) {
        failure = errno;
        written = false;
    }
    written = whole_file::close_written(descriptor, written, sync, failure);

    // A rename would give the file a new owner or group, or part it from its other names.
    const bool in_place = existed && (old.st_nlink > 1 || old.st_uid != made.st_uid || old.st_gid != made.st_gid);
    bool started = false;
    if (written && in_place) {
        written = whole_file::write_in_place(target, old, bytes, sync, failure, started);
    } else if (written) {
        fs::rename(temporary, target, error);
        if (error) {
            failure = error.value();
            written = false;
        }
    }
    if (!written) {
        // A file cut part way keeps the whole new bytes beside it.
        if (started)
            return {failure, temporary};
        fs::remove(temporary, error);
        return {failure, {}};
    }
    if (in_place)
        fs::remove(temporary, error);
    if (sync == disk_sync::forced)
        whole_file::sync_folder(target.parent_path());
    return {};
}

}  // namespace host
