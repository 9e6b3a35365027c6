// torvane-host batch: many command lines served by one host that loads the add-in once.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One command line of torvane-host as alone (its --addin option, else `addin_path`): the
// command's exit code.
using command_line_runner = int (*)(const std::filesystem::path& addin_path, const std::vector<std::string>& arguments);

extern const char* const batch_usage;

// torvane-host batch FILE ("-": standard input): loads the add-in once, then runs each line of
// FILE, "FOLDER<TAB>[NAME=VALUE<TAB>...]COMMAND<TAB>ARGUMENT...", in a process of its own forked
// from the loaded host, so that no state of the host or the add-in passes from one case to the
// next; the case's settings are set in its environment, its standard output and error go to
// FOLDER/out.txt and FOLDER/err.txt, and "CODE<TAB>FOLDER" is printed when it ends. A line may
// end with CR LF. A case whose FOLDER is empty or no folder is not run: a line on standard
// error names it and "2<TAB>FOLDER" is printed. A FILE that is a folder or cannot be read throws
// command_failure; a result line that cannot be written ends the batch. Exits with 0 when every
// case exited with 0, else 1.
int batch_command(const std::filesystem::path& addin_path, const std::vector<std::string>& arguments,
                  command_line_runner run);
