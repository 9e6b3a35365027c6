#include "batch_command.h"

#include "command.h"
#include "utf8_out.h"

#include <torvane/text_file.h>
#include <windows.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

const char* const batch_usage =
    "batch FILE       run each line of FILE (- standard input), FOLDER, NAME=VALUE settings and a\n"
    "                   command line, tab-separated, in its own fork of one loaded host";

namespace {

struct batch_case {
    std::filesystem::path folder;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<std::string> arguments;
};

batch_case parsed_case(const std::string& line)
{
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
        const std::size_t tab = line.find('\t', at);
        fields.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos)
            break;
        at = tab + 1;
    }
    batch_case c{fields[0], {}, {}};
    std::size_t field = 1;
    for (; field < fields.size(); ++field) {
        const std::size_t equals = fields[field].find('=');
        if (equals == std::string::npos || equals == 0 || fields[field].starts_with("-"))
            break;
        c.settings.emplace_back(fields[field].substr(0, equals), fields[field].substr(equals + 1));
    }
    c.arguments.assign(fields.begin() + static_cast<long>(field), fields.end());
    return c;
}

// The add-in as the first command of each case loads it, loaded before the cases; null when
// it does not load (each case then loads it and fails as alone).
HMODULE preloaded_addin(const std::filesystem::path& addin_path)
{
    try {
        require_utf8_path(addin_path);
        return LoadLibraryW(wide_path(addin_path).c_str());
    } catch (const command_failure&) {
        return nullptr;
    }
}

// Under the sanitizers, the symbolizer reads the loaded modules' tables once, before the cases:
// LeakSanitizer symbolizes the allocations it matches with its suppressions at each case's exit.
void load_symbolizer()
{
#if defined(__SANITIZE_ADDRESS__)
    char text[256];
    __sanitizer_symbolize_pc(reinterpret_cast<void*>(&std::malloc), "%F", text, sizeof text);
#endif
}

bool redirect(int target, const std::filesystem::path& file, int flags)
{
    const int fd = open(file.c_str(), flags, 0666);
    if (fd < 0)
        return false;
    const bool done = dup2(fd, target) == target;
    close(fd);
    return done;
}

// In the forked process: the case run as torvane-host alone would run it. The add-in's
// reference from before the fork is dropped once the command has ended, so that the add-in is
// detached and unloaded when the command's own reference goes, as at the end of a host alone.
[[noreturn]] void run_case(const batch_case& c, const std::filesystem::path& addin_path, HMODULE preloaded,
                           command_line_runner run)
{
    if (!redirect(STDIN_FILENO, "/dev/null", O_RDONLY) ||
        !redirect(STDOUT_FILENO, c.folder / "out.txt", O_WRONLY | O_CREAT | O_TRUNC) ||
        !redirect(STDERR_FILENO, c.folder / "err.txt", O_WRONLY | O_CREAT | O_TRUNC)) {
        std::cerr << "torvane-host: batch: cannot write the output of a case in '" << c.folder.string() << "'\n";
        _exit(exit_failure);
    }
    for (const auto& [name, value] : c.settings)
        setenv(name.c_str(), value.c_str(), 1);
    const int code = run(addin_path, c.arguments);
    if (preloaded)
        FreeLibrary(preloaded);
    std::exit(code);
}

}  // namespace

int batch_command(const std::filesystem::path& addin_path, const std::vector<std::string>& arguments,
                  command_line_runner run)
{
    if (arguments.size() != 1)
        throw usage_error{"usage: torvane-host batch FILE"};
    // FILE is read whole by the one reader; standard input as its cases come, once it is known
    // to be readable.
    std::string text;
    const bool standard_input = arguments[0] == "-";
    if (const std::string refusal = standard_input ? host::unreadable_input(STDIN_FILENO)
                                                   : host::read_text_file(arguments[0], text, false);
        !refusal.empty())
        throw command_failure{arguments[0] + ": " + refusal};
    std::istringstream file(text);
    std::istream& in = standard_input ? std::cin : file;
    const HMODULE preloaded = preloaded_addin(addin_path);
    load_symbolizer();
    bool every_case_passed = true;
    std::size_t number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.ends_with('\r'))
            line.pop_back();
        if (line.empty())
            continue;
        const batch_case c = parsed_case(line);
        int code = exit_usage;
        std::error_code error;
        if (c.folder.empty() || !std::filesystem::is_directory(c.folder, error)) {
            std::cerr << "torvane-host: batch: line " << number << ": the case's FOLDER '" << c.folder.string()
                      << "' is no folder; not run\n";
        } else {
            std::cout.flush();
            std::cerr.flush();
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0)
                throw command_failure{"batch: cannot start a case"};
            if (child == 0)
                run_case(c, addin_path, preloaded, run);
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR)
                ;
            code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        every_case_passed = every_case_passed && code == 0;
        // Results that cannot be written end the batch; the command line names the failed output.
        if (!(std::cout << code << '\t' << c.folder.string() << std::endl)) {
            every_case_passed = false;
            break;
        }
    }
    if (preloaded)
        FreeLibrary(preloaded);
    if (in.bad())
        throw command_failure{arguments[0] + ": cannot read the file"};
    return every_case_passed ? exit_success : exit_failure;
}
