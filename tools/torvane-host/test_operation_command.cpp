/*
 * Runs the add-in's test entry on one file and turns its status and three flag bytes into a
 * printed line and an exit code. The argument count, the path and the export are checked first, so
 * a refused call throws before the host document is reset or a folder is made.
 */
#include "test_operation_command.h"

#include "addin.h"
#include "command.h"
#include "utf8_out.h"

#include <torvane/document.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <random>

namespace {

// A new folder under the system's temporary folder, removed with everything in it.
class temporary_folder {
public:
    temporary_folder()
    {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("torvane-host-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~temporary_folder()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    temporary_folder(const temporary_folder&) = delete;
    temporary_folder& operator=(const temporary_folder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

int test_operation_command(loaded_addin& addin, const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        throw usage_error{"usage: torvane-host test-operation FILE"};
    require_utf8_path(arguments[0]);
    using entry_type = int (*)(const char*, unsigned char*);
    const auto entry = addin.bind<entry_type>("ProbingTest_TestOperationJson");
    if (!entry)
        throw command_failure{"the add-in has no export ProbingTest_TestOperationJson"};
    // Lives until the function returns, so the folder is there for the whole run of the entry.
    const temporary_folder user_folder;
    host::reset_document();
    host::settings().user_folder = wide_path(user_folder.path());
    unsigned char flags[3] = {0, 0, 0};
    const int status = entry(arguments[0].c_str(), flags);
    // int{} makes the stream print each byte as a number; an unsigned char would go out as a
    // character.
    std::cout << "status " << status << " flags " << int{flags[0]} << ' ' << int{flags[1]} << ' ' << int{flags[2]}
              << '\n';
    return status == 0 && flags[0] == 1 && flags[1] == 1 && flags[2] == 1 ? exit_success : exit_failure;
}
