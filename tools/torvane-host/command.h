// Commands of torvane-host: each prints its result on standard output.
#pragma once

#include <string>
#include <vector>

class loaded_addin;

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
