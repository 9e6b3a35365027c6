// A torvane-host command killed part way through writing a file: the shell settings that
// preload the test library (support/write_kill_preload.cpp) whose first write into the file
// writes half its bytes and then kills the process with SIGKILL.
#pragma once

#include "support/test_paths.h"

#include <filesystem>
#include <string>

namespace torvane_test {

// The settings to put before the command, for its first write into `file` (under any name).
inline std::string killed_in_write(const std::filesystem::path& file)
{
    return "ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" LD_PRELOAD=\"" + std::string(bin_dir()) +
           "/libtorvane_write_kill.so${LD_PRELOAD:+:$LD_PRELOAD}\" TORVANE_KILL_WRITING='" + file.string() + "' ";
}

}  // namespace torvane_test
