// Commands of torvane-host: each prints its result on standard output.
#pragma once

#include "addin.h"

#include <string>
#include <vector>

enum exit_code : int { exit_success = 0, exit_failure = 1, exit_usage = 2 };

// Thrown for a bad argument: exits with exit_usage and the message.
struct usage_error {
    std::string message;
};
// Thrown when the add-in cannot do what was asked: exits with exit_failure and the message.
struct command_failure {
    std::string message;
};

struct host_command {
    const char* name;
    const char* usage;
    int (*run)(loaded_addin& addin, const std::vector<std::string>& arguments);
};

const std::vector<host_command>& host_commands();

// Binds an export or throws command_failure naming it.
template <class F>
F require_export(const loaded_addin& addin, const char* name)
{
    F function = addin.bind<F>(name);
    if (!function)
        throw command_failure{std::string("the add-in has no export ") + name};
    return function;
}

// The ribbon XML the add-in inserts when the host opens it (m_open); throws command_failure when
// it inserts none.
std::wstring inserted_ribbon(loaded_addin& addin);
// The exports the ribbon's commands name ("LIBRARY.EXPORT" in FTCommand and LauncherFTCommand),
// in the ribbon's order.
std::vector<std::string> ribbon_command_exports(const std::wstring& xml);
