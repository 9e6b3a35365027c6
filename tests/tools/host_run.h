// Running commands and the built torvane-host from tests.
#pragma once

#include <filesystem>
#include <string>

namespace host_run {

struct run_result {
    int exit_code;
    std::string out;
};

// Runs a shell command and reads its standard output; standard error goes wherever the
// command sends it.
run_result run(const std::string& command);

struct host_output {
    int exit_code;
    std::string out;
    std::string err;
};

// Runs a shell command with standard output and error sent to files in `folder`.
host_output run_captured(const std::string& command, const std::filesystem::path& folder);

// The whole file; empty when it cannot be read.
std::string slurp(const std::filesystem::path& file);

}  // namespace host_run
