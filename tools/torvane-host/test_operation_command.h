// torvane-host test-operation FILE: replays a test copy of a probing operation through the
// add-in's test entry.
#pragma once

#include <string>
#include <vector>

class loaded_addin;

// Runs the entry on an empty host document whose user folder is a fresh temporary folder
// (removed afterwards) and prints "status <n> flags <b0> <b1> <b2>". Exit code 0 only for
// status 0 with flags 1 1 1.
int test_operation_command(loaded_addin& addin, const std::vector<std::string>& arguments);
