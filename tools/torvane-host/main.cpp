// torvane-host: loads the add-in by its exported names and runs one command (or a batch of them).
#include "addin.h"
#include "batch_command.h"
#include "command.h"
#include "install.h"
#include "utf8_out.h"

#include <win32_standin.h>

#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

int run_command_line(const std::filesystem::path& default_addin, const std::vector<std::string>& arguments);

void print_usage(std::ostream& out)
{
    out << "usage: torvane-host [--addin PATH] COMMAND [ARGUMENTS]\ncommands:\n";
    for (const host_command& command : host_commands())
        out << "  " << command.usage << '\n';
    out << "  " << batch_usage << '\n';
}

// Message boxes are answered with their default (IDOK) and shown on standard error.
void report_message_boxes()
{
    win32::set_message_box_listener([](const win32::message_box_call& call) {
        std::cerr << utf8_out(call.caption) << ": " << utf8_out(call.text) << '\n';
    });
}

// The exit code of `command`; a usage error or failure it throws is written as one line on
// standard error.
template <class Command>
int with_errors_reported(const Command& command)
{
    try {
        return command();
    } catch (const usage_error& error) {
        std::cerr << "torvane-host: " << error.message << '\n';
        return static_cast<int>(exit_usage);
    } catch (const command_failure& error) {
        std::cerr << "torvane-host: " << error.message << '\n';
        return static_cast<int>(exit_failure);
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << "torvane-host: " << error.what() << '\n';
        return static_cast<int>(exit_failure);
    }
}

// False, with a line on standard error, when what the command printed did not all reach
// standard output (a full device, a file size limit): nothing is produced then.
bool standard_output_written()
{
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    std::cerr << "torvane-host: the output cannot be written to standard output\n";
    return false;
}

// One command line after the add-in's path: the command's exit code.
int run_command(const std::filesystem::path& addin_path, const std::vector<std::string>& arguments)
{
    if (arguments.empty() || arguments[0] == "--help") {
        print_usage(arguments.empty() ? std::cerr : std::cout);
        return arguments.empty() ? exit_usage : exit_success;
    }
    if (arguments[0] == "batch")
        return with_errors_reported(
            [&] { return batch_command(addin_path, {arguments.begin() + 1, arguments.end()}, run_command_line); });
    const host_command* command = nullptr;
    for (const host_command& candidate : host_commands())
        if (arguments[0] == candidate.name)
            command = &candidate;
    if (!command) {
        std::cerr << "torvane-host: unknown command '" << arguments[0] << "'\n";
        return exit_usage;
    }
    report_message_boxes();
    return with_errors_reported([&] {
        install_addin_folders();
        require_utf8_path(addin_path);
        loaded_addin addin(addin_path);
        if (!addin.loaded()) {
            std::cerr << "torvane-host: cannot load the add-in '" << addin_path.string() << "': " << addin.load_error();
            std::error_code ignored;
            if (!std::filesystem::exists(addin_path, ignored))
                std::cerr << "; build it beside torvane-host (make demo) or name it with --addin PATH";
            std::cerr << '\n';
            return static_cast<int>(exit_failure);
        }
        return command->run(addin, {arguments.begin() + 1, arguments.end()});
    });
}

// A command line as torvane-host takes it, alone or as a case of a batch: --addin PATH, then the
// command (batch too); its exit code, 1 when its standard output could not be written.
int run_command_line(const std::filesystem::path& default_addin, const std::vector<std::string>& arguments)
{
    std::filesystem::path addin_path = default_addin;
    std::vector<std::string> command = arguments;
    if (command.size() >= 2 && command[0] == "--addin") {
        addin_path = command[1];
        command.erase(command.begin(), command.begin() + 2);
    }
    const int code = run_command(addin_path, command);
    return standard_output_written() ? code : static_cast<int>(exit_failure);
}

}  // namespace

int main(int argc, char** argv)
{
    return run_command_line(default_addin_path(), std::vector<std::string>(argv + 1, argv + argc));
}
