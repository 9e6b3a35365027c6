// A torvane-host command killed, or failing, part way through writing a file: the shell settings
// that preload the test library (support/write_kill_preload.cpp) whose first write into the file
// writes half its bytes and then kills the process with SIGKILL, or whose every write into it
// writes half its bytes and then fails with EIO.
#pragma once

#include "support/test_paths.h"

#include <filesystem>
#include <string>

namespace torvane_test {

// The settings that preload the library with `variable` naming `file`.
inline std::string write_fault(const char* variable, const std::filesystem::path& file)
{
    return "ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" LD_PRELOAD=\"" + std::string(bin_dir()) +
           "/libtorvane_write_kill.so${LD_PRELOAD:+:$LD_PRELOAD}\" " + variable + "='" + file.string() + "' ";
}

// The settings to put before the command, for its first write into `file` (under any name).
inline std::string killed_in_write(const std::filesystem::path& file) { return write_fault("TORVANE_KILL_WRITING", file); }

// The same for every write into `file` failing part way.
inline std::string failing_in_write(const std::filesystem::path& file) { return write_fault("TORVANE_FAIL_WRITING", file); }

}  // namespace torvane_test
