// Files rewritten whole: the new bytes go to a temporary beside the file, are checked and
// renamed over it, so a reader meets either the old file or the new one, never a cut one.
// The add-in's writers (utility/whole_file.h) and the host's own go through here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// Whether a whole write waits for the disk; each writer states it for its file.
enum class disk_sync {
    // The file and then its folder synced before the write returns: the new bytes survive a
    // crash of the machine (a user's document, settings, definitions).
    forced,
    // Left to the system's cache: for files written and read back within one call, which a
    // crash ends anyway and the next call writes again.
    none,
};

// The failure of a target that is no regular file: a device, a FIFO or a socket, or a link to one.
constexpr int not_a_regular_file = -1;

// The failure of new bytes that the file's reader would refuse: nothing is written.
constexpr int refused_by_reader = -2;

// The reason a failure is said with: "it is not a regular file", "its reader would refuse
// it", else the system's text of the error number.
std::string write_failure_reason(int failure);

// What a whole write left: `failure` 0 when the file holds the new bytes, else the error
// number of the step that failed; `kept` names the temporary that holds the new bytes when
// the file itself was cut part way; `refused` the reader's reason, with its byte, for
// `refused_by_reader`.
struct whole_file_write {
    int failure = 0;
    std::filesystem::path kept;
    std::string refused = {};
};

// Writes `bytes` to a temporary of this write's own, "<path>.writing-<process>-<count>"
// (created exclusively: two writers never share one, and the last rename wins whole), checks
// every write and the close, gives it the old file's permissions and renames it over `path`
// (over the file a symbolic link names, when `path` is one); where `sync` is forced, the file
// and then its folder are synced on the way. A file the user may not write is refused. Where
// the rename would change the file's owner or group or part it from its other hard links,
// the finished bytes are written into the file itself instead, under an exclusive lock
// (refused while another writer holds it): the temporary renamed to the whole copy
// "<path>.writing-whole" first, then the room for the bytes reserved (no room: a failure
// before a byte of the file changes, the copy removed), the file written and the copy removed
// before the lock goes, so that no later writer's copy is taken for it.
// A target that is no regular file is refused (`not_a_regular_file`; a folder EISDIR) before
// anything is written. When a step fails the file at `path` stays as it was, byte for byte,
// and the temporary is removed; only a failure or a kill part way through writing the file
// itself leaves it cut, with the whole copy beside it (`kept`), which the file's next write or
// read (whole_file_to_read) copies into it. A cut file that cannot be finished so is refused
// before anything is written, `kept` naming its copy. Temporaries of `path` whose process is
// gone (a write killed before its rename) are removed first.
// The failure of `made` in words: its reader's reason where it was refused, else
// write_failure_reason, and where the file was cut, "; the file is cut, its new bytes are in
// '<temporary>'".
std::string write_failure_text(const whole_file_write& made);

whole_file_write write_whole_file(const std::filesystem::path& path, std::string_view bytes, disk_sync sync);

// write_whole_file of a UTF-8 text file that read_text_file reads back (torvane/text_file.h,
// as JSON, its escapes looked at with `escapes`): new bytes it would refuse are refused
// (`refused_by_reader`, `refused` its reason) before anything is written, so that no write that
// succeeds leaves a file its reader refuses.
whole_file_write write_whole_json_file(const std::filesystem::path& path, std::string_view bytes, disk_sync sync,
                                       bool escapes = true);

// The file a reader of `path` reads: `path`, once a write in place cut part way is finished (its
// whole copy "<path>.writing-whole" written into it under its lock, synced, and removed); the
// whole copy itself where it cannot be finished (the file not the user's to write, no room).
std::filesystem::path whole_file_to_read(const std::filesystem::path& path);

// The whole copy "<file>.writing-whole" that a write in place cut part way left beside the file
// `path` names (a link's file); empty when there is none.
std::filesystem::path cut_write_copy(const std::filesystem::path& path);

// A new file opened for writing (and reading, with `read_back`): created exclusively (never
// through a link, never opening a FIFO or a device), mode 0666 less the umask. -1, with errno
// set, when `path` exists or cannot be made.
int create_exclusive_file(const std::filesystem::path& path, bool read_back = false);

// Writes all of `bytes` from the descriptor's offset; false, with `failure` the error number,
// when a write fails.
bool write_all(int descriptor, std::string_view bytes, int& failure);

// Appends what is left to read at the descriptor to `bytes`; false, with `failure` the error
// number, when a read fails.
bool read_all(int descriptor, std::string& bytes, int& failure);

}  // namespace host
