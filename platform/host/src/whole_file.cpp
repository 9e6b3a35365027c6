#include <torvane/whole_file.h>

#include <torvane/text_file.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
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

bool read_all(int descriptor, std::string& bytes, int& failure)
{
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(descriptor, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failure = errno;
            return false;
        }
        if (got == 0)
            return true;
        bytes.append(block, static_cast<std::size_t>(got));
    }
}

std::string write_failure_reason(int failure)
{
    return failure == not_a_regular_file  ? "it is not a regular file"
           : failure == refused_by_reader ? "its reader would refuse it"
                                          : std::generic_category().message(failure);
}

std::string write_failure_text(const whole_file_write& made)
{
    if (!made.refused.empty())
        return made.refused;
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

// Makes sure the file open at `descriptor`, `old` as it was looked at, has the room for `size`
// bytes before a byte of it below its old end changes: the blocks reserved (its size kept), or,
// where the file system reserves none, the file grown to `size` with zeros written past its old
// end, which only the whole copy beside it may then finish. `grown` tells whether it grew.
// False, with `failure`, when the room is not there.
bool reserve_room(int descriptor, const struct stat& old, std::size_t size, int& failure, bool& grown)
{
    grown = false;
    if (size == 0)
        return true;
    if (::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0)
        return true;
    if (errno != EOPNOTSUPP) {
        failure = errno;
        return false;
    }
    const auto old_size = static_cast<std::size_t>(old.st_size);
    if (size <= old_size)
        return true;
    grown = true;
    if (::lseek(descriptor, old.st_size, SEEK_SET) < 0) {
        failure = errno;
        return false;
    }
    const std::string zeros(std::min<std::size_t>(size - old_size, 65536), '\0');
    for (std::size_t left = size - old_size; left > 0;) {
        const std::size_t part = std::min(left, zeros.size());
        if (!write_all(descriptor, std::string_view(zeros).substr(0, part), failure))
            return false;
        left -= part;
    }
    if (::lseek(descriptor, 0, SEEK_SET) < 0) {
        failure = errno;
        return false;
    }
    return true;
}

// The copy of the whole new bytes of a file written in place, kept beside it while the file
// itself is written: "<target>.writing-whole".
fs::path whole_copy(const fs::path& target)
{
    fs::path copy = target;
    copy += ".writing-whole";
    return copy;
}

// Closes a file written in place under its lock, as close_written does; once it is whole, its
// whole `copy` is removed before the lock goes, so that it never takes the copy of a writer
// that comes after.
bool close_locked(int descriptor, bool written, disk_sync sync, const fs::path& copy, int& failure)
{
    const int lock = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (lock < 0 && written) {
        failure = errno;
        written = false;
    }
    written = close_written(descriptor, written, sync, failure);
    if (written)
        ::unlink(copy.c_str());
    if (lock >= 0)
        ::close(lock);
    return written;
}

// Writes `bytes` into the file `target` itself, which must still be the file `old` names,
// under an exclusive lock that another writer may not hold: the room reserved, the finished
// `temporary` renamed to the whole copy (synced with its folder where `sync` is forced), the
// file written, the copy removed. `started` tells whether a byte of the file may have changed;
// the whole copy then holds the new bytes until the file is whole.
bool write_in_place(const fs::path& target, const struct stat& old, const fs::path& temporary, std::string_view bytes,
                    disk_sync sync, int& failure, bool& started)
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
    // A signal that would end the process (an interrupt, a termination, a hang-up) waits until
    // the file is whole or left as it was; a SIGKILL, which nothing can hold, leaves the whole
    // copy, which the file's next read or write finishes.
    sigset_t every{}, before{};
    ::sigfillset(&every);
    ::pthread_sigmask(SIG_BLOCK, &every, &before);
    const fs::path copy = whole_copy(target);
    if (written && ::rename(temporary.c_str(), copy.c_str()) != 0) {
        failure = errno;
        written = false;
    }
    if (written && sync == disk_sync::forced)
        sync_folder(target.parent_path());
    bool grown = false;
    if (written && !reserve_room(descriptor, now, bytes.size(), failure, grown)) {
        written = false;
        // Zeros past the old end go again; the old file stays byte for byte.
        if (grown && ::ftruncate(descriptor, now.st_size) != 0)
            started = true;
        if (!started)
            ::unlink(copy.c_str());
    } else if (written) {
        started = true;
        written = write_all(descriptor, bytes, failure);
        if (written && ::ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0) {
            failure = errno;
            written = false;
        }
    }
    written = close_locked(descriptor, written, sync, copy, failure);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return written;
}

// Finishes the write in place of `target` that a kill or a failure cut part way, where the
// whole copy of its new bytes lies beside it: under the file's lock (waiting for a writer that
// holds it) the copy's bytes are written into the file, which is synced, and the copy removed.
// 0 when no copy is left, else the error number of the step that failed.
int finish_cut_write(const fs::path& target)
{
    const fs::path copy = whole_copy(target);
    struct stat kept {}, file {};
    if (::lstat(copy.c_str(), &kept) != 0 || !S_ISREG(kept.st_mode))
        return 0;
    // No file left to finish (its next write removes the copy), or none of a write in place.
    if (::stat(target.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        return 0;
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? 0 : errno;
    int failure = 0;
    struct stat now {};
    bool finished = ::flock(descriptor, LOCK_EX) == 0 && ::fstat(descriptor, &now) == 0;
    if (!finished)
        failure = errno;
    else if (!S_ISREG(now.st_mode))
        failure = not_a_regular_file;
    std::string bytes;
    const int source = failure == 0 ? ::open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
    if (failure == 0 && source < 0 && errno == ENOENT) {
        ::close(descriptor);  // its writer finished it meanwhile
        return 0;
    }
    if (failure == 0 && source < 0)
        failure = errno;
    finished = failure == 0 && read_all(source, bytes, failure) && write_all(descriptor, bytes, failure);
    if (source >= 0)
        ::close(source);
    if (finished && ::ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0) {
        failure = errno;
        finished = false;
    }
    if (!close_locked(descriptor, finished, disk_sync::forced, copy, failure))
        return failure;
    sync_folder(target.parent_path());
    return 0;
}

// The file a link at `path` names, else `path`.
fs::path resolved(const fs::path& path)
{
    std::error_code error;
    if (fs::is_symlink(path, error))
        if (fs::path target = fs::canonical(path, error); !error)
            return target;
    return path;
}

}  // namespace whole_file

std::filesystem::path whole_file_to_read(const std::filesystem::path& path)
{
    const std::filesystem::path target = whole_file::resolved(path);
    return whole_file::finish_cut_write(target) == 0 ? path : whole_file::whole_copy(target);
}

std::filesystem::path cut_write_copy(const std::filesystem::path& path)
{
    const std::filesystem::path copy = whole_file::whole_copy(whole_file::resolved(path));
    std::error_code error;
    return std::filesystem::is_regular_file(copy, error) ? copy : std::filesystem::path();
}

whole_file_write write_whole_file(const std::filesystem::path& path, std::string_view bytes, disk_sync sync)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target = whole_file::resolved(path);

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

    // A write in place cut part way is finished first; one that cannot be is named.
    if (const int failure = whole_file::finish_cut_write(target); failure != 0)
        return {failure, whole_file::whole_copy(target)};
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
        written = whole_file::write_in_place(target, old, temporary, bytes, sync, failure, started);
    } else if (written) {
        fs::rename(temporary, target, error);
        if (error) {
            failure = error.value();
            written = false;
        } else if (!existed) {
            ::unlink(whole_file::whole_copy(target).c_str());  // of a file removed since it was cut
        }
    }
    if (!written) {
        // A file cut part way keeps the whole new bytes beside it.
        if (started)
            return {failure, whole_file::whole_copy(target)};
        fs::remove(temporary, error);
        return {failure, {}};
    }
    if (sync == disk_sync::forced)
        whole_file::sync_folder(target.parent_path());
    return {};
}

whole_file_write write_whole_json_file(const std::filesystem::path& path, std::string_view bytes, disk_sync sync,
                                       bool escapes)
{
    if (std::string refusal = text_refusal(bytes, true, escapes); !refusal.empty())
        return {refused_by_reader, {}, std::move(refusal)};
    return write_whole_file(path, bytes, sync);
}

}  // namespace host
